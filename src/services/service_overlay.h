#pragma once
// Where the local services draw what a phone's own service would show: the video and
// interstitial panels, banners, the games-service screens and in-game messages. One root kept
// across scene loads and drawn above every scene; its modal layers take every tap behind them.
#include <functional>
#include <string>

#include "platform/engine.h"
#include "platform/ui.h"

namespace service_ui {

inline constexpr const char* kRootName = "ServiceOverlay";

// Runs the overlay's timed routines (countdowns, message fades) on unscaled time, so they go
// on behind a paused level.
class ServiceOverlayHost : public eng::Component {
    ENG_COMPONENT(ServiceOverlayHost)
public:
    bool wantsUpdate() const override { return false; }
};

// The root, made on first use; brought to the front of the kept objects each time a layer opens.
eng::GameObject& root();
ServiceOverlayHost& host();
// A named full-screen layer under the root (made on first use, starts hidden). Modal layers
// have a dim backdrop that takes the taps behind them.
eng::GameObject& layer(const std::string& name, bool modal, const std::string& backdrop = "dim");
void bringToFront();

eng::GameObject& node(eng::GameObject& parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size = {0, 0});
eng::Image& image(eng::GameObject& g, const std::string& sprite, bool takesTaps = false);
eng::Text& label(eng::GameObject& g, const std::string& text, float size, eng::Color color = {1, 1, 1, 1},
                 bool outline = true);
eng::GameObject& button(eng::GameObject& parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                        const std::string& sprite, const std::string& caption, std::function<void()> handler);

// A short message near the top of the screen that goes by itself after `seconds`; messages
// shown while others are up stack below them.
void toast(const std::string& text, double seconds = 3.0);
// The messages up now, oldest first (tests and scenario probes).
std::vector<std::string> toasts();

}  // namespace service_ui
