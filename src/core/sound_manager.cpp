/*
 * Turns requests for named game sounds into calls on the audio backend, through one player for
 * music and one for effects. Each effect request goes through one of three helpers, for a fixed
 * clip, a random member of a set or a chosen position, which read the stored sound switch before
 * handing a clip to the effect player. The player has SoundSynth supply the clip before the
 * backend is asked to sound it, so clips are made on first use. Music keeps a current track and a
 * volume, and both are handed to the backend again whenever the track starts.
 */
#include "core/sound_manager.h"

#include "core/game_constants.h"
#include "core/sound_synth.h"

namespace {
// A track stored under this name is mixed quieter than the others.
constexpr const char* kQuietTrackName = "musicAudioSource";
constexpr float kQuietTrackVolume = 0.7f;
}  // namespace

// ------------------------------------------------------------------ AudioSource

void AudioSource::setVolume(float v) {
    // Clamps to 0..1, so -0.2 becomes 0 and 1.4 becomes 1.
    volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
    // A new music volume reaches the track that is already sounding. The effect volume is read
    // when an effect starts, so a change leaves effects already sounding as they are.
    if (role_ == Role::Music) eng::audio().setMusicVolume(volume_);
}

// Does nothing for the effect player or while no track is set.
void AudioSource::play() {
    if (role_ != Role::Music || clip.empty()) return;
    // The clip has to be supplied before playMusic, which finds it by name.
    SoundSynth::provide(eng::audio(), clip);
    eng::audio().setMusicVolume(volume_);
    eng::audio().playMusic(clip, loop);
}

// The backend stops effects as a group, so this cuts every effect and not just the latest one.
void AudioSource::stop() {
    if (role_ == Role::Music)
        eng::audio().stopMusic();
    else
        eng::audio().stopEffects();
}

bool AudioSource::isPlaying() const {
    // The name comparison makes this false once `clip` has been changed but not yet started, even
    // though the earlier track still sounds.
    return role_ == Role::Music && !clip.empty() && eng::audio().musicPlaying() && eng::audio().musicName() == clip;
}

// The volume is fixed at the start as the product of both factors: a player at 0.5 and a scale of
// 0.8 give 0.4. An empty name, which clipOf returns for an unknown field, is skipped quietly.
void AudioSource::playOneShot(std::string_view clipName, float volumeScale) {
    if (clipName.empty()) return;
    SoundSynth::provide(eng::audio(), clipName);
    eng::audio().playEffect(clipName, volume_ * volumeScale);
}

// ------------------------------------------------------------------ SoundManager

std::string SoundManager::clipOf(std::string_view field) {
    auto names = SoundSynth::clipNames(field);
    // For a field that holds a set this is its first clip; an unknown field gives an empty string
    // instead of reading a missing element.
    return names.empty() ? std::string() : names.front();
}

std::vector<std::string> SoundManager::clipsOf(std::string_view field) { return SoundSynth::clipNames(field); }

void SoundManager::awake() { claim(*this); }

bool SoundManager::soundOn() { return eng::prefs().getInt(GameConstants::soundStatus, 1) == 1; }
bool SoundManager::musicOn() { return eng::prefs().getInt(GameConstants::musicStatus, 1) == 1; }

// With music switched off this starts nothing, and it does not stop a track that is already
// sounding.
void SoundManager::playMusic() {
    if (musicOn()) musicAudioSource.play();
}

// The track is stored even while music is off, so a later playMusic starts the right one. Starting
// it pushes the previous volume to the backend, and setVolume then replaces that with the volume
// of the new track.
void SoundManager::changeTrack(const std::string& clip) {
    musicAudioSource.clip = clip;
    playMusic();
    musicAudioSource.setVolume(clip == kQuietTrackName ? kQuietTrackVolume : 1.f);
}

void SoundManager::stopMusic() { musicAudioSource.stop(); }

void SoundManager::playClip(const std::string& clip, float volume) {
    if (soundOn()) soundAudioSource.playOneShot(clip, volume);
}

// Both tests come before the draw, so a muted or empty request takes no number from the shared
// random generator.
void SoundManager::playRandom(const std::vector<std::string>& set, float volume) {
    if (!soundOn() || set.empty()) return;
    soundAudioSource.playOneShot(set[static_cast<size_t>(eng::random().range(0, static_cast<int>(set.size())))],
                                 volume);
}

// A position past the end of the set plays nothing.
void SoundManager::playElement(const std::vector<std::string>& set, size_t index, float volume) {
    if (soundOn() && index < set.size()) soundAudioSource.playOneShot(set[index], volume);
}

void SoundManager::coinsAddSound(float volume) { startRoutine(playCoinsAddedSound(volume)); }

// The sound switch is read after the wait, inside playRandom, so turning sound off during that
// frame silences the clip.
eng::Routine SoundManager::playCoinsAddedSound(float volume) {
    co_await eng::waitFrames(1);
    playRandom(coinsAdd, volume);
}

void SoundManager::boilingSound(float volume) { playClip(boiling, volume); }
void SoundManager::buttonSound(float volume) { playRandom(buttons, volume); }
void SoundManager::cakeOrPiePlaceSound(float volume) { playClip(cakeOrPiePlace, volume); }
void SoundManager::choppingSound(float volume) { playClip(chopping, volume); }
void SoundManager::clockSound(float volume) { playRandom(clock, volume); }
// Position 2 is the cash register clip, the third of the set; coinsAddSound may draw it as well.
void SoundManager::coinsCollectRewardSound(float volume) { playElement(coinsAdd, 2, volume); }
void SoundManager::coinsCountSound(float volume) { playClip(coinsCount, volume); }
void SoundManager::coinsMovingSound(float volume) { playClip(coinsMoving, volume); }
void SoundManager::coinsSubtractSound(float volume) { playRandom(coinsSubtract, volume); }
void SoundManager::coinsThroughSound(float volume) { playClip(coinsThrough, volume); }
// Position 1 is the short run of bells with sparkles; position 0 is the long fanfare.
void SoundManager::collectReward(float volume) { playElement(levelComplete, 1, volume); }
void SoundManager::comboActiveSound(float volume) { playClip(comboActive, volume); }
void SoundManager::customerEnterSound(float volume) { playRandom(customerEnter, volume); }
void SoundManager::customerLeaveSound(float volume) { playRandom(customerLeave, volume); }
void SoundManager::dosaMakingSound(float volume) { playClip(dosaMaking, volume); }
void SoundManager::femaleAngrySound(float volume) { playRandom(femaleAngry, volume); }
void SoundManager::femaleHappySound(float volume) { playRandom(femaleHappy, volume); }
void SoundManager::femaleWaitingSound(float volume) { playRandom(femaleWaiting, volume); }
void SoundManager::fryingCompleteSound(float volume) { playClip(fryingComplete, volume); }
void SoundManager::fryingSound(float volume) { playClip(frying, volume); }
void SoundManager::golGappyMakingSound(float volume) { playClip(golGappyMaking, volume); }
void SoundManager::grillingSound(float volume) { playClip(grilling, volume); }
void SoundManager::grinderSound(float volume) { playClip(grinder, volume); }
void SoundManager::iceCreamSound(float volume) { playClip(iceCream, volume); }
void SoundManager::itemBurntSound(float volume) { playClip(itemBurnt, volume); }
void SoundManager::itemCookSound(float volume) { playRandom(itemCook, volume); }
void SoundManager::itemPickSound(float volume) { playClip(itemPick, volume); }
void SoundManager::itemPlacedSound(float volume) { playRandom(itemPlaced, volume); }
void SoundManager::itemRecieveSound(float volume) { playClip(itemRecieve, volume); }
void SoundManager::itemTapSound(float volume) { playClip(itemTap, volume); }
void SoundManager::itemThrowSound(float volume) { playClip(itemThrow, volume); }
void SoundManager::itemUnlockSound(float volume) { playRandom(itemUnlock, volume); }
void SoundManager::levelButtonAppearSound(float volume) { playClip(levelButtonAppear, volume); }
void SoundManager::levelCompleteSound(float volume) { playRandom(levelComplete, volume); }
void SoundManager::levelFailSound(float volume) { playRandom(levelFail, volume); }
// Takes the first pop-up clip every time, while popUpSound picks among the set.
void SoundManager::loadOrderSound(float volume) { playElement(popUp, 0, volume); }
void SoundManager::maleAngrySound(float volume) { playRandom(maleAngry, volume); }
void SoundManager::maleHappySound(float volume) { playRandom(maleHappy, volume); }
void SoundManager::maleWaitingSound(float volume) { playRandom(maleWaiting, volume); }
void SoundManager::orderGoingSound(float volume) { playClip(orderGoing, volume); }
void SoundManager::orderServeSound(float volume) { playClip(orderServe, volume); }
void SoundManager::ovenDoorCloseSound(float volume) { playClip(ovenDoorClose, volume); }
void SoundManager::ovenDoorOpenSound(float volume) { playClip(ovenDoorOpen, volume); }
void SoundManager::ovenSound(float volume) { playClip(oven, volume); }
void SoundManager::placePlateSound(float volume) { playClip(placePlate, volume); }
void SoundManager::popDownSound(float volume) { playRandom(popDown, volume); }
void SoundManager::popUpSound(float volume) { playRandom(popUp, volume); }
void SoundManager::pouringSound(float volume) { playClip(pouring, volume); }
void SoundManager::powerUpActiveSound(float volume) { playClip(powerUpActive, volume); }
void SoundManager::saucePouringSound(float volume) { playClip(saucePouring, volume); }
void SoundManager::sparckleSound(float volume) { playRandom(sparckles, volume); }
void SoundManager::spiningSound(float volume) { playClip(spining, volume); }
void SoundManager::spinStopedSound(float volume) { playClip(spinStoped, volume); }
void SoundManager::trashSound(float volume) { playRandom(trash, volume); }
void SoundManager::typingSound(float volume) { playClip(typing, volume); }
void SoundManager::upgradeItemSound(float volume) { playClip(upgradeItem, volume); }
void SoundManager::wrongPickSound(float volume) { playClip(wrongPick, volume); }
