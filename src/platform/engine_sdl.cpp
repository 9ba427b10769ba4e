// The window loop: SDL events in, frames out.
#include <SDL.h>
#include <signal.h>

#include <csignal>

#include "platform/engine.h"
#include "platform/log.h"

namespace eng {

void Engine::pollWindowEvents() {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT: quit_ = true; break;
            case SDL_APP_WILLENTERBACKGROUND: enterBackground(); break;
            case SDL_APP_DIDENTERFOREGROUND: enterForeground(); break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED: renderer->invalidate(); break;
                    case SDL_WINDOWEVENT_RESTORED:
                        renderer->invalidate();
                        enterForeground();
                        break;
                    // On the desktop a minimised or unfocused window is the background.
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_FOCUS_LOST: enterBackground(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: enterForeground(); break;
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID)
                    input.pointerDown(renderer->windowToDesign({float(ev.button.x), float(ev.button.y)}));
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID)
                    input.pointerUp(renderer->windowToDesign({float(ev.button.x), float(ev.button.y)}));
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which != SDL_TOUCH_MOUSEID)
                    input.pointerMove(renderer->windowToDesign({float(ev.motion.x), float(ev.motion.y)}));
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                input.wheel(renderer->windowToDesign({float(mx), float(my)}), float(ev.wheel.y));
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // Touch coordinates are 0..1 of the window.
                int w = 0, h = 0;
                if (SDL_Window* win = SDL_GetWindowFromID(ev.tfinger.windowID)) SDL_GetWindowSize(win, &w, &h);
                Vec2 p = renderer->windowToDesign({ev.tfinger.x * w, ev.tfinger.y * h});
                if (ev.type == SDL_FINGERDOWN)
                    input.pointerDown(p);
                else if (ev.type == SDL_FINGERUP)
                    input.pointerUp(p);
                else
                    input.pointerMove(p);
                break;
            }
            case SDL_KEYDOWN:
                if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) input.setBackHeld(true);
                if (ev.key.keysym.sym == SDLK_F11 && !ev.key.repeat) renderer->toggleFullscreen();
                break;
            case SDL_KEYUP:
                if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) input.setBackHeld(false);
                break;
            default: break;
        }
    }
}

void Engine::showStartupMessage(const std::string& message) {
    // Works without an initialised video system; where no window can open, stderr has the line.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Six Kitchens", message.c_str(), nullptr);
}

namespace {
volatile std::sig_atomic_t gStopSignal = 0;
extern "C" void onStopSignal(int) { gStopSignal = 1; }
}  // namespace

void Engine::run() { runFor(0); }

void Engine::runFor(double seconds) {
    // SIGTERM and SIGINT end the loop like closing the window, so the normal teardown saves.
    gStopSignal = 0;
    struct sigaction sa{};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    const Uint64 end = seconds > 0 ? last + Uint64(seconds * double(freq)) : 0;
    // Frames keep a fixed schedule, so a sleep that ends late shortens the next wait instead
    // of slowing the game below 60 a second. Headless runs keep the window's pace too,
    // rather than spinning a core.
    const Uint64 period = freq / 60;
    Uint64 due = last + period;
    while (!quit_ && (end == 0 || SDL_GetPerformanceCounter() < end)) {
        if (gStopSignal) break;
        if (!options_.headless) pollWindowEvents();
        if (quit_) break;
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = double(now - last) / double(freq);
        last = now;
        step(dt);
        now = SDL_GetPerformanceCounter();
        if (now >= due + period) {
            due = now + period;  // far behind (a stall, a debugger): start the schedule again
        } else {
            if (now < due) SDL_Delay(Uint32((due - now) * 1000 / freq));
            due += period;
        }
    }
}

}  // namespace eng
