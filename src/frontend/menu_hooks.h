#pragma once
// The menu screens' calls into neighbours that live elsewhere: sounds and music, ads, the
// tutorial hand and the offer packs. Each call goes to that neighbour when it exists and is a
// quiet no-op otherwise, so screens and tests run without them.
#include <string_view>

namespace eng {
class GameObject;
}

namespace hooks {

enum class Sfx {
    Button,
    PopUp,
    PopDown,
    ItemUnlock,
    ItemTap,
    UpgradeItem,
    Sparkle,
    PowerUpActive,
    CoinsSubtract,
    CoinsAdd,
    CoinsCount,
    LevelComplete,
    LevelFail,
    Spinning,
    SpinStopped,
};
void play(Sfx sound, float volume = 1);
enum class Music { MainMenu, LevelSelection };
void changeTrack(Music music);
void stopMusic();
void stopEffects();

// Ads by placement number: 1 main menu, 4 success, 5 failure, 8 gameplay, 12 app exit.
void showAd(int placement);
void showBanner(int placement);
void showLargeBanner(int placement);
void hideBanner();

// The tutorial's pointing hand.
void tutorialOff();
void tutorialHandOn(eng::GameObject& target);

// Offer packs of the menu.
void showAvailableOfferPack(bool fromLevel);
void closeOfferPack();

}  // namespace hooks
