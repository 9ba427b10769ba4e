/*
 * Starts the jingle and the scene load together, then leaves a timed routine to release the loaded
 * scene.
 */
#include "frontend/splash_screen.h"

#include "core/game_constants.h"
#include "core/sound_synth.h"
#include "platform/log.h"

void SplashScreen::start() {
    muted = eng::prefs().getInt(GameConstants::bgMusicVolume, 1) <= 0;
    if (!muted && eng::engine().audio) {
        SoundSynth::provide(eng::audio(), jingle);
        eng::audio().playEffect(jingle);
    }
    async = eng::world().loadSceneAsync(loadLevelName);
    // Must be set before the routine starts, or a fast load could cut the clip short.
    async->allowActivation = false;
    startRoutine(LoadLevel());
}

eng::Routine SplashScreen::LoadLevel() {
    co_await eng::wait(clipSeconds);
    if (async) async->allowActivation = true;
}
