#pragma once
// The process-wide sound service. Game code names the effect it wants (a plate was placed, a
// customer grew angry) and the service picks the clip, so clips and the player's sound and
// music switches live in one place. The switches are read from the preference store at every
// call; the settings screen writes them.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

// One player of the service. The music player holds the current track and its volume; the
// effect player sounds clips over each other at its volume times the scale of each play.
class AudioSource {
public:
    enum class Role { Effects, Music };
    explicit AudioSource(Role role) : role_(role) {}

    std::string clip;  // music: the current track
    bool loop = true;  // music

    float volume() const { return volume_; }
    void setVolume(float v);
    // Music: starts `clip` from its beginning. Effects: nothing to start.
    void play();
    // Music: stops the track. Effects: cuts whatever is still sounding.
    void stop();
    // Music: whether this source's track is sounding now.
    bool isPlaying() const;
    void playOneShot(std::string_view clipName, float volumeScale);

private:
    Role role_;
    float volume_ = 1;
};

class SoundManager : public eng::Component, public eng::SingleInstance<SoundManager> {
    ENG_COMPONENT(SoundManager)
public:
    // The two players.
    AudioSource soundAudioSource{AudioSource::Role::Effects};
    AudioSource musicAudioSource{AudioSource::Role::Music};

    // Music clips: one gameplay track per restaurant number 0 to 5, and the menu's two.
    std::vector<std::string> gamePlayMusic = clipsOf("gamePlayMusic");
    std::string mainMenuMusic = clipOf("mainMenuMusic");
    std::string levelSelectionMusic = clipOf("levelSelectionMusic");

    // Effect clips, single.
    std::string coinsCount = clipOf("coinsCount");
    std::string coinsThrough = clipOf("coinsThrough");
    std::string coinsMoving = clipOf("coinsMoving");
    std::string orderGoing = clipOf("orderGoing");
    std::string orderServe = clipOf("orderServe");
    std::string cakeOrPiePlace = clipOf("cakeOrPiePlace");
    std::string comboActive = clipOf("comboActive");
    std::string powerUpActive = clipOf("powerUpActive");
    std::string levelButtonAppear = clipOf("levelButtonAppear");
    std::string upgradeItem = clipOf("upgradeItem");
    std::string placePlate = clipOf("placePlate");
    std::string itemRecieve = clipOf("itemRecieve");
    std::string itemBurnt = clipOf("itemBurnt");
    std::string itemPick = clipOf("itemPick");
    std::string boiling = clipOf("boiling");
    std::string fryingComplete = clipOf("fryingComplete");
    std::string frying = clipOf("frying");
    std::string itemTap = clipOf("itemTap");
    std::string wrongPick = clipOf("wrongPick");
    std::string pouring = clipOf("pouring");
    std::string ovenDoorOpen = clipOf("ovenDoorOpen");
    std::string ovenDoorClose = clipOf("ovenDoorClose");
    std::string oven = clipOf("oven");
    std::string saucePouring = clipOf("saucePouring");
    std::string itemThrow = clipOf("itemThrow");
    std::string golGappyMaking = clipOf("golGappyMaking");
    std::string typing = clipOf("typing");
    std::string dosaMaking = clipOf("dosaMaking");
    std::string iceCream = clipOf("iceCream");
    std::string grilling = clipOf("grilling");
    std::string grinder = clipOf("grinder");
    std::string chopping = clipOf("chopping");
    std::string spining = clipOf("spining");
    std::string spinStoped = clipOf("spinStoped");

    // Effect clips, sets.
    std::vector<std::string> levelComplete = clipsOf("levelComplete");
    std::vector<std::string> levelFail = clipsOf("levelFail");
    std::vector<std::string> popUp = clipsOf("popUp");
    std::vector<std::string> popDown = clipsOf("popDown");
    std::vector<std::string> buttons = clipsOf("buttons");
    std::vector<std::string> coinsAdd = clipsOf("coinsAdd");
    std::vector<std::string> coinsSubtract = clipsOf("coinsSubtract");
    std::vector<std::string> clock = clipsOf("clock");
    std::vector<std::string> customerEnter = clipsOf("customerEnter");
    std::vector<std::string> customerLeave = clipsOf("customerLeave");
    std::vector<std::string> sparckles = clipsOf("sparckles");
    std::vector<std::string> itemCook = clipsOf("itemCook");
    std::vector<std::string> trash = clipsOf("trash");
    std::vector<std::string> itemPlaced = clipsOf("itemPlaced");
    std::vector<std::string> itemUnlock = clipsOf("itemUnlock");
    std::vector<std::string> maleWaiting = clipsOf("maleWaiting");
    std::vector<std::string> maleHappy = clipsOf("maleHappy");
    std::vector<std::string> maleAngry = clipsOf("maleAngry");
    std::vector<std::string> femaleWaiting = clipsOf("femaleWaiting");
    std::vector<std::string> femaleHappy = clipsOf("femaleHappy");
    std::vector<std::string> femaleAngry = clipsOf("femaleAngry");

    // The first copy registers and keeps itself across scene loads; a later copy destroys its
    // own object. Clips reach the audio backend when first played.
    void awake() override;
    bool wantsUpdate() const override { return false; }

    // Music.
    void playMusic();
    void changeTrack(const std::string& clip);
    void stopMusic();

    // Effects: each plays once at `volume` times the effect player's volume while sound is on.
    void boilingSound(float volume = 1);
    void buttonSound(float volume = 1);
    void cakeOrPiePlaceSound(float volume = 1);
    void choppingSound(float volume = 1);
    void clockSound(float volume = 1);
    // One frame later, through playCoinsAddedSound.
    void coinsAddSound(float volume = 1);
    void coinsCollectRewardSound(float volume = 1);
    void coinsCountSound(float volume = 1);
    void coinsMovingSound(float volume = 1);
    void coinsSubtractSound(float volume = 1);
    void coinsThroughSound(float volume = 1);
    void collectReward(float volume = 1);
    void comboActiveSound(float volume = 1);
    void customerEnterSound(float volume = 1);
    void customerLeaveSound(float volume = 1);
    void dosaMakingSound(float volume = 1);
    void femaleAngrySound(float volume = 1);
    void femaleHappySound(float volume = 1);
    void femaleWaitingSound(float volume = 1);
    void fryingCompleteSound(float volume = 1);
    void fryingSound(float volume = 1);
    void golGappyMakingSound(float volume = 1);
    void grillingSound(float volume = 1);
    void grinderSound(float volume = 1);
    void iceCreamSound(float volume = 1);
    void itemBurntSound(float volume = 1);
    void itemCookSound(float volume = 1);
    void itemPickSound(float volume = 1);
    void itemPlacedSound(float volume = 1);
    void itemRecieveSound(float volume = 1);
    void itemTapSound(float volume = 1);
    void itemThrowSound(float volume = 1);
    void itemUnlockSound(float volume = 1);
    void levelButtonAppearSound(float volume = 1);
    void levelCompleteSound(float volume = 1);
    void levelFailSound(float volume = 1);
    void loadOrderSound(float volume = 1);
    void maleAngrySound(float volume = 1);
    void maleHappySound(float volume = 1);
    void maleWaitingSound(float volume = 1);
    void orderGoingSound(float volume = 1);
    void orderServeSound(float volume = 1);
    void ovenDoorCloseSound(float volume = 1);
    void ovenDoorOpenSound(float volume = 1);
    void ovenSound(float volume = 1);
    void placePlateSound(float volume = 1);
    void popDownSound(float volume = 1);
    void popUpSound(float volume = 1);
    void pouringSound(float volume = 1);
    void powerUpActiveSound(float volume = 1);
    void saucePouringSound(float volume = 1);
    void sparckleSound(float volume = 1);
    void spiningSound(float volume = 1);
    void spinStopedSound(float volume = 1);
    void trashSound(float volume = 1);
    void typingSound(float volume = 1);
    void upgradeItemSound(float volume = 1);
    void wrongPickSound(float volume = 1);

    // Waits one frame (also while game time stands still), then plays a coins-added clip.
    // The shop starts it directly.
    eng::Routine playCoinsAddedSound(float volume);

private:
    // The stored switches; only the value 1 counts as on, and an absent one is on.
    static bool soundOn();
    static bool musicOn();
    static std::string clipOf(std::string_view field);
    static std::vector<std::string> clipsOf(std::string_view field);

    void playClip(const std::string& clip, float volume);
    void playRandom(const std::vector<std::string>& set, float volume);
    void playElement(const std::vector<std::string>& set, size_t index, float volume);
};
