/*
 * Builds the opening animation on one full-screen root: the logo grows at once, the title fades
 * in, and a dish for each restaurant pops up in turn. A SplashScreen on the root receives the name
 * of the next scene and the clip's length. The menu's level table and fonts are prepared before
 * the tweens are created.
 */
#include "scenes/splash_scene.h"

#include <string>

#include "core/items_economy.h"
#include "frontend/localization_manager.h"
#include "frontend/splash_screen.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "scenes/menu_layout.h"

namespace {
// The animation's beats, in seconds from the start; the whole clip lasts kClipSeconds.
constexpr double kClipSeconds = 2.5;
constexpr float kLogoIn = 0.6f;
constexpr float kTitleAt = 0.45f;
constexpr float kDishesAt = 0.9f;
// Dish i starts at 0.9 + 0.12 * i seconds, so a sixth dish starts at 1.5 and is done at 1.8,
// within the clip's 2.5.
constexpr float kDishStep = 0.12f;
}  // namespace

void buildSplash(eng::Scene& scene) {
    const eng::Vec2 centre{eng::kDesignWidth / 2, eng::kDesignHeight / 2};
    auto& root = scene.createRoot("Splash");
    root.localPosition = centre;
    root.size = {eng::kDesignWidth, eng::kDesignHeight};
    root.addComponent<eng::Image>("splash_background");
    auto& splash = root.addComponent<SplashScreen>();
    splash.loadLevelName = "Main Menu";
    splash.clipSeconds = kClipSeconds;
    // The menu after the splash starts by reading the level table and drawing the player's
    // language (or, on a first start, every language).
    ItemsEconomy::preloadLevelTable();
    LocalizationManager::prepareFirstScreenFonts();

    auto& logo = root.addChild("Logo");
    logo.localPosition = {0, -90};
    logo.size = {260, 260};
    logo.addComponent<eng::Image>("splash_logo");
    logo.localScale = {0.2f, 0.2f};
    eng::tween::scale(logo, 1.f, kLogoIn).setEase(eng::Ease::OutBack);

    auto& title = root.addChild("Title");
    title.localPosition = {0, 110};
    title.size = {900, 110};
    auto& t = title.addComponent<eng::Text>("Six Kitchens", 84);
    t.bold = true;
    t.outlineWidth = 5;
    t.outline = eng::Color::rgb(94, 58, 25);
    // The title must be invisible from the start, because its fade waits for kTitleAt.
    t.setAlpha(0);
    eng::tween::fade(t, 1.f, 0.4f).setDelay(kTitleAt);

    for (size_t i = 0; i < menu_layout::kRestaurants.size(); ++i) {
        auto& dish = root.addChild("Dish" + std::to_string(i));
        // Six dishes run from -375 to 375, centred; another count needs a new start or step.
        dish.localPosition = {-375.f + 150.f * static_cast<float>(i), 240};
        dish.size = {96, 96};
        dish.addComponent<eng::Image>(std::string(menu_layout::kRestaurants[i].picture));
        dish.localScale = {0, 0};
        eng::tween::scale(dish, 1.f, 0.3f).setDelay(kDishesAt + kDishStep * static_cast<float>(i)).setEase(eng::Ease::OutBack);
    }
}
