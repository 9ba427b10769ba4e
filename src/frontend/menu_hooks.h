#pragma once
// The menu screens' calls into neighbours that live elsewhere: sounds and music, ads, the
// tutorial hand and the offer packs. Each call goes to that neighbour when it exists and is a
// quiet no-op otherwise, so screens and tests run without them.
#include <string>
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
void playMusic();
void stopEffects();

// Ads by placement number: 1 main menu, 4 success, 5 failure, 8 gameplay, 12 app exit.
void showAd(int placement);
void showBanner(int placement);
void showLargeBanner(int placement);
void hideBanner();

// Opens a web or mail address in the platform's browser or mail program (web and mail links
// only, never through a shell).
void openLink(const std::string& address);

// The service start after consent: the ad mediation service with the player's answer (it
// loads the ads once ready); the daily spin, which may open the wheel when a spin is due; and
// the daily reward's countdown.
void initializeAds(bool consent);
void initializeSpin();
void initializeDailyReward();

// The tutorial's pointing hand.
void tutorialOff();
void tutorialHandOn(eng::GameObject& target);

// Offer packs of the menu.
void showAvailableOfferPack(bool fromLevel);
void closeOfferPack();

}  // namespace hooks
