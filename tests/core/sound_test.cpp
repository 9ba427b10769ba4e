/*
 * Checks the synthesised clips on their own and then the sound service that plays them.
 * RecordingAudio stands in as the engine's backend: it notes each effect, added clip and effect
 * stop, and leaves clips and music to a silent backend it owns. SoundFixture installs it before
 * creating the SoundManager, so tests call the service and read what reached the recorder. The
 * stored SoundStatus and MusicStatus switches decide whether a call gets that far, and clips are
 * made through SoundSynth::provide only when first needed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/sound_manager.h"
#include "core/sound_synth.h"
#include "support/harness.h"

using testing_support::Harness;

namespace {

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Records every effect with its volume; keeps clips and music like the silent backend.
class RecordingAudio final : public eng::Audio {
public:
    // Owns its name, because playEffect receives only a view that may not outlive the call.
    struct Play {
        std::string clip;
        float volume;
    };
    std::vector<Play> effects;
    // Lists every clip handed to the backend, including those a test adds itself; tests that count
    // only the service's clips clear it first.
    std::vector<std::string> added;
    int effectStops = 0;

    void addClip(eng::AudioClip clip) override {
        // The name must be copied before the clip is moved on, since a moved-from string has no
        // specified content.
        added.push_back(clip.name);
        inner_->addClip(std::move(clip));
    }
    bool hasClip(std::string_view name) const override { return inner_->hasClip(name); }
    void playEffect(std::string_view clip, float volume) override {
        effects.push_back({std::string(clip), volume});
        inner_->playEffect(clip, volume);
    }
    // Only counted and not passed on, so a test can tell how often effects were cut.
    void stopEffects() override { ++effectStops; }
    void playMusic(std::string_view clip, bool loop) override { inner_->playMusic(clip, loop); }
    void stopMusic() override { inner_->stopMusic(); }
    void setMusicVolume(float v) override { inner_->setMusicVolume(v); }
    float musicVolume() const override { return inner_->musicVolume(); }
    bool musicPlaying() const override { return inner_->musicPlaying(); }
    std::string musicName() const override { return inner_->musicName(); }
    const std::vector<std::string>& history() const override { return inner_->history(); }
    bool audible() const override { return heard; }
    // Set to false by a test to act as a backend without a listener; SoundSynth::provide still has
    // to register clip names then.
    bool heard = true;

private:
    // Keeps the real clip and music state, so hasClip, musicPlaying and musicName answer as a
    // backend would, without any sound device.
    std::unique_ptr<eng::Audio> inner_ = eng::createSilentAudio();
};

// ------------------------------------------------------------------ synthesised clips

TEST(SoundSynth, EveryFieldHasDistinctClipsAndEveryClipBelongsToAField) {
    // Gathers the names over all fields in one set, so a failed insert means that a clip is
    // claimed twice, whether within one field or by two.
    std::set<std::string> named;
    for (std::string_view field : SoundSynth::fields()) {
        auto names = SoundSynth::clipNames(field);
        EXPECT_FALSE(names.empty()) << field;
        for (auto& n : names) EXPECT_TRUE(named.insert(n).second) << "two fields share " << n;
    }
    std::set<std::string> made;
    for (const auto& clip : SoundSynth::allClips()) {
        EXPECT_TRUE(named.count(clip.name)) << clip.name << " belongs to no field";
        made.insert(clip.name);
    }
    // The loop above shows that every clip made has a field; equality adds the other direction,
    // that every name a field lists is really made.
    EXPECT_EQ(made, named);
    // Unknown names give empty results, not errors.
    EXPECT_TRUE(SoundSynth::clipNames("noSuchField").empty());
    EXPECT_TRUE(SoundSynth::make("noSuchClip").samples.empty());
}

// The service plays some clips by position, and one gameplay track per restaurant.
TEST(SoundSynth, SetsAreLargeEnoughForThePlaysByPosition) {
    // The minimum is the highest position used plus one: coinsAdd is played at position 2 and so
    // needs 3 clips, levelComplete at 1 needs 2, and popUp at 0 needs 1.
    struct Need {
        const char* field;
        size_t atLeast;
    };
    for (Need n : {Need{"coinsAdd", 3}, Need{"levelComplete", 2}, Need{"popUp", 1}, Need{"gamePlayMusic", 6}})
        EXPECT_GE(SoundSynth::clipNames(n.field).size(), n.atLeast) << n.field;
}

TEST(SoundSynth, ClipsAreAudibleUnclippedAndSoftEdged) {
    for (const auto& clip : SoundSynth::allClips()) {
        SCOPED_TRACE(clip.name);
        // Fatal because the average below divides by the sample count and front and back need an
        // element.
        ASSERT_FALSE(clip.samples.empty());
        int peak = 0;
        double sum = 0;
        int atRail = 0;
        // Samples are widened to int before abs, as -32768 has no positive counterpart in 16 bits.
        // The squares are summed in double because three samples of 30000 already give 2.7
        // billion, past the range of a 32-bit int.
        for (int16_t s : clip.samples) {
            peak = std::max(peak, std::abs(int(s)));
            sum += double(s) * s;
            // Adds 1 for each sample at full scale in either direction; a run of such samples is
            // what clipping looks like.
            atRail += std::abs(int(s)) >= 32767;
        }
        // The peak alone could pass on a single spike. One sample of 5000 among 10000 otherwise
        // zero samples gives a root mean square of only 50, far below the 500 required.
        const double rms = std::sqrt(sum / clip.samples.size());
        EXPECT_EQ(atRail, 0);
        EXPECT_LT(peak, 30000) << "no headroom";
        EXPECT_GT(peak, 4000) << "too quiet";
        EXPECT_GT(rms, 500) << "nearly silent";
        // A hard edge clicks, at the start of every play and at every turn of a loop.
        EXPECT_LT(std::abs(int(clip.samples.front())), 200);
        EXPECT_LT(std::abs(int(clip.samples.back())), 200);
    }
}

TEST(SoundSynth, EffectsAreShortAndMusicLoopsLastEightToSixteenSeconds) {
    // Music is recognised by field, so any clip listed under these three fields must last 8 to 16
    // seconds, both ends included. Every other clip has to stay under 2.5 seconds.
    std::set<std::string> music;
    for (const char* f : {"gamePlayMusic", "mainMenuMusic", "levelSelectionMusic"})
        for (auto& n : SoundSynth::clipNames(f)) music.insert(n);
    for (const auto& clip : SoundSynth::allClips()) {
        if (music.count(clip.name)) {
            EXPECT_GE(clip.seconds(), 8.0) << clip.name;
            EXPECT_LE(clip.seconds(), 16.0) << clip.name;
        } else {
            EXPECT_LT(clip.seconds(), 2.5) << clip.name;
        }
    }
}

TEST(SoundSynth, SameClipOnEveryMakeAndEachTrackIsItsOwn) {
    for (const char* name : {"frying", "buttons_1", "sparckles_2", "gamePlayMusic_3"}) {
        // Makes the clip afresh and compares it sample by sample with the kept one. Any randomness
        // in the synthesis must therefore repeat exactly on each call.
        const auto again = SoundSynth::make(name);
        auto kept = std::find_if(SoundSynth::allClips().begin(), SoundSynth::allClips().end(),
                                 [&](const eng::AudioClip& c) { return c.name == name; });
        ASSERT_NE(kept, SoundSynth::allClips().end());
        EXPECT_EQ(again.samples, kept->samples) << name;
    }
    // These pointers are used after the loop, and the search above pairs begin and end from
    // separate calls. Both rely on allClips() returning the same lasting container each time.
    std::vector<const eng::AudioClip*> tracks;
    for (const auto& clip : SoundSynth::allClips())
        if (clip.name.ends_with("Music") || clip.name.starts_with("gamePlayMusic")) tracks.push_back(&clip);
    // The count is exact, so adding or removing a track means changing it here too.
    ASSERT_EQ(tracks.size(), 8u);
    // Starting j at i + 1 compares each pair once, 28 pairs for 8 tracks, and never a track with
    // itself.
    for (size_t i = 0; i < tracks.size(); ++i)
        for (size_t j = i + 1; j < tracks.size(); ++j)
            EXPECT_NE(tracks[i]->samples, tracks[j]->samples) << tracks[i]->name << " " << tracks[j]->name;
}

TEST(SoundSynth, ProvidesOnlyWhatTheBackendLacks) {
    RecordingAudio audio;
    eng::AudioClip own;
    own.name = "buttons_0";
    own.samples = {1, 2, 3};
    // This call is recorded as well, which is why buttons_0 heads the expected list although
    // provide does not add it again.
    audio.addClip(own);
    for (const char* name : {"buttons_0", "buttons_1", "buttons_1", "gamePlayMusic_4", "noSuchClip", ""})
        SoundSynth::provide(audio, name);
    // buttons_1 is asked for twice but added once, because the backend has it by the second
    // request. Names the synthesiser does not know add nothing.
    EXPECT_EQ(audio.added, (std::vector<std::string>{"buttons_0", "buttons_1", "gamePlayMusic_4"}));
}

TEST(SoundSynth, ABackendNobodyHearsGetsTheNamesWithoutTheSound) {
    RecordingAudio audio;
    audio.heard = false;
    for (const char* name : {"buttons_1", "gamePlayMusic_4", "noSuchClip"}) SoundSynth::provide(audio, name);
    EXPECT_EQ(audio.added, (std::vector<std::string>{"buttons_1", "gamePlayMusic_4"}));
    // The names must be registered even when nobody listens: the backend can then start the track
    // by name and report it as playing.
    audio.playMusic("gamePlayMusic_4", true);
    EXPECT_EQ(audio.musicName(), "gamePlayMusic_4");
    EXPECT_FALSE(audio.hasClip("noSuchClip"));
}

// ------------------------------------------------------------------ the service

struct SoundFixture : ::testing::Test {
    Harness h;
    // Not owned here. The engine owns the backend and the scene owns the service, so both pointers
    // are good only while the harness keeps those objects alive.
    RecordingAudio* audio = nullptr;
    SoundManager* sm = nullptr;

    SoundFixture() {
        // The backend is swapped before the service is created, so nothing the service does can
        // reach the old one. The raw pointer has to be taken before the move, which leaves rec
        // empty.
        auto rec = std::make_unique<RecordingAudio>();
        audio = rec.get();
        h.engine->audio = std::move(rec);
        sm = &h.scene().createRoot("SoundManager").addComponent<SoundManager>();
    }
    // An empty optional deletes the key, which is a different state from storing 0: a missing
    // switch counts as on.
    void setSwitch(const char* key, std::optional<int> v) {
        if (v)
            eng::prefs().setInt(key, *v);
        else
            eng::prefs().deleteKey(key);
    }
    // Only the names, in the order played, for tests where the volume does not matter.
    std::vector<std::string> played() const {
        std::vector<std::string> out;
        for (auto& p : audio->effects) out.push_back(p.clip);
        return out;
    }
};

// One play method and the clips it may use. The name in op serves only to label a failure, and
// element is a position in the list from SoundSynth::clipNames.
struct EffectCase {
    const char* op;
    void (SoundManager::*play)(float);
    const char* field;
    int element;  // -1: any clip of the field (one at random, or the single clip)
};

// Two methods may share a field and still differ: collectReward is always clip 1 of levelComplete,
// while levelCompleteSound has to get through the whole set. A row with -1 expects every clip of
// its field to be heard, not just one of them.
const EffectCase kEffectCases[] = {
    {"boilingSound", &SoundManager::boilingSound, "boiling", -1},
    {"buttonSound", &SoundManager::buttonSound, "buttons", -1},
    {"cakeOrPiePlaceSound", &SoundManager::cakeOrPiePlaceSound, "cakeOrPiePlace", -1},
    {"choppingSound", &SoundManager::choppingSound, "chopping", -1},
    {"clockSound", &SoundManager::clockSound, "clock", -1},
    {"coinsCollectRewardSound", &SoundManager::coinsCollectRewardSound, "coinsAdd", 2},
    {"coinsCountSound", &SoundManager::coinsCountSound, "coinsCount", -1},
    {"coinsMovingSound", &SoundManager::coinsMovingSound, "coinsMoving", -1},
    {"coinsSubtractSound", &SoundManager::coinsSubtractSound, "coinsSubtract", -1},
    {"coinsThroughSound", &SoundManager::coinsThroughSound, "coinsThrough", -1},
    {"collectReward", &SoundManager::collectReward, "levelComplete", 1},
    {"comboActiveSound", &SoundManager::comboActiveSound, "comboActive", -1},
    {"customerEnterSound", &SoundManager::customerEnterSound, "customerEnter", -1},
    {"customerLeaveSound", &SoundManager::customerLeaveSound, "customerLeave", -1},
    {"dosaMakingSound", &SoundManager::dosaMakingSound, "dosaMaking", -1},
    {"femaleAngrySound", &SoundManager::femaleAngrySound, "femaleAngry", -1},
    {"femaleHappySound", &SoundManager::femaleHappySound, "femaleHappy", -1},
    {"femaleWaitingSound", &SoundManager::femaleWaitingSound, "femaleWaiting", -1},
    {"fryingCompleteSound", &SoundManager::fryingCompleteSound, "fryingComplete", -1},
    {"fryingSound", &SoundManager::fryingSound, "frying", -1},
    {"golGappyMakingSound", &SoundManager::golGappyMakingSound, "golGappyMaking", -1},
    {"grillingSound", &SoundManager::grillingSound, "grilling", -1},
    {"grinderSound", &SoundManager::grinderSound, "grinder", -1},
    {"iceCreamSound", &SoundManager::iceCreamSound, "iceCream", -1},
    {"itemBurntSound", &SoundManager::itemBurntSound, "itemBurnt", -1},
    {"itemCookSound", &SoundManager::itemCookSound, "itemCook", -1},
    {"itemPickSound", &SoundManager::itemPickSound, "itemPick", -1},
    {"itemPlacedSound", &SoundManager::itemPlacedSound, "itemPlaced", -1},
    {"itemRecieveSound", &SoundManager::itemRecieveSound, "itemRecieve", -1},
    {"itemTapSound", &SoundManager::itemTapSound, "itemTap", -1},
    {"itemThrowSound", &SoundManager::itemThrowSound, "itemThrow", -1},
    {"itemUnlockSound", &SoundManager::itemUnlockSound, "itemUnlock", -1},
    {"levelButtonAppearSound", &SoundManager::levelButtonAppearSound, "levelButtonAppear", -1},
    {"levelCompleteSound", &SoundManager::levelCompleteSound, "levelComplete", -1},
    {"levelFailSound", &SoundManager::levelFailSound, "levelFail", -1},
    {"loadOrderSound", &SoundManager::loadOrderSound, "popUp", 0},
    {"maleAngrySound", &SoundManager::maleAngrySound, "maleAngry", -1},
    {"maleHappySound", &SoundManager::maleHappySound, "maleHappy", -1},
    {"maleWaitingSound", &SoundManager::maleWaitingSound, "maleWaiting", -1},
    {"orderGoingSound", &SoundManager::orderGoingSound, "orderGoing", -1},
    {"orderServeSound", &SoundManager::orderServeSound, "orderServe", -1},
    {"ovenDoorCloseSound", &SoundManager::ovenDoorCloseSound, "ovenDoorClose", -1},
    {"ovenDoorOpenSound", &SoundManager::ovenDoorOpenSound, "ovenDoorOpen", -1},
    {"ovenSound", &SoundManager::ovenSound, "oven", -1},
    {"placePlateSound", &SoundManager::placePlateSound, "placePlate", -1},
    {"popDownSound", &SoundManager::popDownSound, "popDown", -1},
    {"popUpSound", &SoundManager::popUpSound, "popUp", -1},
    {"pouringSound", &SoundManager::pouringSound, "pouring", -1},
    {"powerUpActiveSound", &SoundManager::powerUpActiveSound, "powerUpActive", -1},
    {"saucePouringSound", &SoundManager::saucePouringSound, "saucePouring", -1},
    {"sparckleSound", &SoundManager::sparckleSound, "sparckles", -1},
    {"spiningSound", &SoundManager::spiningSound, "spining", -1},
    {"spinStopedSound", &SoundManager::spinStopedSound, "spinStoped", -1},
    {"trashSound", &SoundManager::trashSound, "trash", -1},
    {"typingSound", &SoundManager::typingSound, "typing", -1},
    {"upgradeItemSound", &SoundManager::upgradeItemSound, "upgradeItem", -1},
    {"wrongPickSound", &SoundManager::wrongPickSound, "wrongPick", -1},
};

}  // namespace

// Each effect plays only clips of its own field, every clip of a random set gets its turn,
// the fixed ones always the same element, each at the volume asked for.
TEST_F(SoundFixture, EveryEffectPlaysItsOwnClipsAtTheGivenVolume) {
    for (const EffectCase& c : kEffectCases) {
        SCOPED_TRACE(c.op);
        const auto pool = SoundSynth::clipNames(c.field);
        ASSERT_FALSE(pool.empty());
        audio->effects.clear();
        // Many plays make a miss unlikely where the clip is random. With three clips drawn evenly,
        // a given one stays unheard in 60 plays with a chance of (2/3)^60, about 3 in 100 billion.
        for (int i = 0; i < 60; ++i) std::invoke(c.play, *sm, 0.5f);
        ASSERT_EQ(audio->effects.size(), 60u);
        std::set<std::string> seen;
        for (auto& p : audio->effects) {
            EXPECT_FLOAT_EQ(p.volume, 0.5f);
            // A recorded play alone does not show that the clip exists, so this confirms that the
            // backend was given it.
            EXPECT_TRUE(audio->hasClip(p.clip)) << p.clip;
            seen.insert(p.clip);
        }
        // at() throws on a position outside the pool, which fails the test instead of reading past
        // the end.
        if (c.element >= 0)
            EXPECT_EQ(seen, std::set<std::string>{pool.at(c.element)});
        else
            EXPECT_EQ(seen, std::set<std::string>(pool.begin(), pool.end()));
    }
}

TEST_F(SoundFixture, EffectPlayerVolumeScalesEveryPlay) {
    sm->soundAudioSource.setVolume(0.5f);
    sm->itemTapSound(1);
    sm->itemTapSound(0.7f);
    ASSERT_EQ(audio->effects.size(), 2u);
    EXPECT_FLOAT_EQ(audio->effects[0].volume, 0.5f);
    // The volumes multiply: 0.5 on the player times 0.7 on the call gives 0.35.
    EXPECT_FLOAT_EQ(audio->effects[1].volume, 0.35f);
}

// Only the stored value 1 counts as on; an absent switch is on. Each switch gates its own kind.
TEST_F(SoundFixture, EachSwitchGatesOnlyItsOwnKind) {
    // The first pair is what is stored, the second what must be heard. The rows with 2 and -1 show
    // that a nonzero value is not enough to turn a switch on.
    struct Case {
        std::optional<int> sound, music;
        bool effectsPlay, musicPlays;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, true, true},
        {1, 1, true, true},
        {0, 1, false, true},
        {1, 0, true, false},
        {0, 0, false, false},
        {2, 1, false, true},
        {1, 2, true, false},
        {-1, std::nullopt, false, true},
    };
    const std::string track = sm->gamePlayMusic.at(2);
    for (const Case& c : cases) {
        // 99 stands for an absent switch in the failure message only.
        SCOPED_TRACE(testing::Message() << "sound " << c.sound.value_or(99) << " music " << c.music.value_or(99));
        // Clears what the previous row left behind; otherwise music still playing from it could
        // pass for music started by this row.
        sm->stopMusic();
        audio->effects.clear();
        setSwitch("SoundStatus", c.sound);
        setSwitch("MusicStatus", c.music);

        sm->buttonSound(1);
        sm->itemTapSound(1);
        sm->changeTrack(track);

        // Two effects are requested above, so the count is either both or none.
        EXPECT_EQ(audio->effects.size(), c.effectsPlay ? 2u : 0u);
        EXPECT_EQ(audio->musicPlaying(), c.musicPlays);
        EXPECT_EQ(audio->musicName(), c.musicPlays ? track : "");
        // The track is set either way, ready for when music is turned on.
        EXPECT_EQ(sm->musicAudioSource.clip, track);
    }
}

TEST_F(SoundFixture, MusicOffThenOnAgainRestartsTheCurrentTrack) {
    eng::prefs().setInt("MusicStatus", 1);
    sm->changeTrack(sm->mainMenuMusic);
    ASSERT_EQ(audio->musicName(), sm->mainMenuMusic);

    // The settings switch: store 0 and stop, later store 1 and play.
    eng::prefs().setInt("MusicStatus", 0);
    // The switch alone does not silence a track that is already playing, so the stop is a step of
    // its own.
    sm->stopMusic();
    EXPECT_FALSE(audio->musicPlaying());
    // With music off this only records the new track. The playMusic after it must stay silent too,
    // because it reads the same switch.
    sm->changeTrack(sm->levelSelectionMusic);
    sm->playMusic();
    EXPECT_FALSE(audio->musicPlaying());

    eng::prefs().setInt("MusicStatus", 1);
    sm->playMusic();
    EXPECT_TRUE(audio->musicPlaying());
    // The track chosen while music was off is the one that starts, not the one that was playing
    // before.
    EXPECT_EQ(audio->musicName(), sm->levelSelectionMusic);
    EXPECT_TRUE(sm->musicAudioSource.isPlaying());

    // Cutting the effects leaves the music alone.
    sm->soundAudioSource.stop();
    // Exactly one stop also shows that stopping the music earlier did not cut the effects.
    EXPECT_EQ(audio->effectStops, 1);
    EXPECT_TRUE(audio->musicPlaying());
}

TEST_F(SoundFixture, StopMusicStopsWhateverTheSwitchSays) {
    for (int stored : {1, 0, 2}) {
        // Music is switched on first so that there is something to stop; the value under test is
        // stored only once the track is playing.
        eng::prefs().setInt("MusicStatus", 1);
        sm->changeTrack(sm->gamePlayMusic.at(0));
        ASSERT_TRUE(audio->musicPlaying());
        eng::prefs().setInt("MusicStatus", stored);
        sm->stopMusic();
        EXPECT_FALSE(audio->musicPlaying()) << "stored " << stored;
    }
}

TEST_F(SoundFixture, EveryTrackPlaysAndOnlyTheQuietOneIsTurnedDown) {
    // Puts a copy of the menu clip into the backend under the quiet track's name, so that
    // changeTrack finds a clip to play there.
    eng::AudioClip quiet = SoundSynth::make("mainMenuMusic");
    quiet.name = "musicAudioSource";
    audio->addClip(quiet);

    // The order of the cases matters. The quiet track comes first and again between two normal
    // ones, so a volume left at 0.7 for the next track, or left at 1 for the quiet one, would
    // show.
    std::vector<std::pair<std::string, float>> cases = {{"musicAudioSource", 0.7f}};
    for (auto& t : sm->gamePlayMusic) cases.emplace_back(t, 1.f);
    cases.emplace_back(sm->mainMenuMusic, 1.f);
    cases.emplace_back("musicAudioSource", 0.7f);
    cases.emplace_back(sm->levelSelectionMusic, 1.f);
    for (auto& [track, volume] : cases) {
        sm->changeTrack(track);
        EXPECT_EQ(audio->musicName(), track);
        EXPECT_FLOAT_EQ(audio->musicVolume(), volume) << track;
        EXPECT_FLOAT_EQ(sm->musicAudioSource.volume(), volume) << track;
    }

    // With music off the volume still follows the track.
    eng::prefs().setInt("MusicStatus", 0);
    // The last case left the volume at 1, so 0.7 can only come from this call, even though the
    // track itself does not start.
    sm->changeTrack("musicAudioSource");
    EXPECT_FLOAT_EQ(audio->musicVolume(), 0.7f);
}

TEST_F(SoundFixture, CoinsAddedSoundsPlayOneFrameLaterEvenWhilePaused) {
    // With time stopped, a wait measured in scaled seconds would never end. The sounds have to
    // wait for a frame instead.
    eng::setTimeScale(0);
    sm->coinsAddSound(1);
    sm->coinsAddSound(0.5f);
    sm->coinsAddSound(1);
    // Nothing may play within the call itself; each request waits for the next step.
    EXPECT_TRUE(audio->effects.empty());
    h.step();
    ASSERT_EQ(audio->effects.size(), 3u);
    for (auto& p : audio->effects) EXPECT_TRUE(contains(sm->coinsAdd, p.clip)) << p.clip;
    // The second play keeps its own volume, so the requests are neither merged nor reordered.
    EXPECT_FLOAT_EQ(audio->effects[1].volume, 0.5f);
    // Further frames add nothing: each request plays once and ends.
    h.step(3);
    EXPECT_EQ(audio->effects.size(), 3u);
}

TEST_F(SoundFixture, CoinsAddedSoundReadsTheSwitchWhenItPlays) {
    sm->coinsAddSound(1);
    // Switched off after the request but before the frame in which it plays, so a check made only
    // at the time of the call would let the sound through.
    eng::prefs().setInt("SoundStatus", 0);
    h.step();
    EXPECT_TRUE(audio->effects.empty());

    // The shop starts the routine itself.
    eng::prefs().setInt("SoundStatus", 1);
    // Started directly, the routine must give the same single play one step later as it does
    // through coinsAddSound.
    sm->startRoutine(sm->playCoinsAddedSound(1));
    h.step();
    EXPECT_EQ(audio->effects.size(), 1u);
}

// Scene content may hold fewer clips than a play by position wants: that play stays silent.
TEST_F(SoundFixture, MissingClipsMeanSilenceNotACrash) {
    // One clip is left where coinsCollectRewardSound wants position 2. The cleared fields cover a
    // fixed position and a random pick with nothing to choose from.
    sm->coinsAdd = {"coinsAdd_0"};
    sm->levelComplete.clear();
    sm->buttons.clear();
    sm->itemTap.clear();
    sm->coinsCollectRewardSound(1);
    sm->collectReward(1);
    sm->levelCompleteSound(1);
    sm->buttonSound(1);
    sm->itemTapSound(1);
    EXPECT_TRUE(audio->effects.empty());

    sm->changeTrack("");
    EXPECT_FALSE(audio->musicPlaying());
}

TEST_F(SoundFixture, TheFirstServiceStaysAndLaterCopiesDestroyThemselves) {
    EXPECT_EQ(SoundManager::instance(), sm);
    // A track is started before the rival copy appears, so the checks further down can show that
    // neither the copy nor the scene change disturbed it.
    sm->changeTrack(sm->gamePlayMusic.at(1));

    auto& second = h.scene().createRoot("SecondSoundManager");
    second.addComponent<SoundManager>();
    h.step();
    // The copy removes its whole object and not just the component, so the lookup by name finds
    // nothing after one step.
    EXPECT_EQ(h.engine->world.find("SecondSoundManager"), nullptr);
    EXPECT_EQ(SoundManager::instance(), sm);

    // The service outlives a scene change, and its music plays on.
    h.engine->world.registerScene("Next", [](eng::Scene& s) { s.createRoot("Floor"); });
    h.engine->world.loadSceneNow("Next");
    h.step();
    EXPECT_EQ(SoundManager::instance(), sm);
    EXPECT_NE(h.engine->world.find("SoundManager"), nullptr);
    EXPECT_EQ(audio->musicName(), sm->gamePlayMusic.at(1));
    // Still being findable is not enough; the surviving service must also still reach the backend.
    sm->buttonSound(1);
    EXPECT_EQ(audio->effects.size(), 1u);
}

// Clips reach the backend on first play; a clip the scene gave the backend is played as it is.
TEST_F(SoundFixture, ClipsAreMadeOnFirstPlayOnly) {
    // Creating the service makes no clips; the cost of synthesis is put off until a sound is
    // wanted.
    EXPECT_TRUE(audio->added.empty());
    eng::AudioClip own;
    own.name = sm->placePlate;
    own.samples = {5, 6, 7};
    audio->addClip(own);
    // The recorder also logged the clip added by the test, so the list is emptied to leave only
    // what the service adds.
    audio->added.clear();

    sm->fryingSound(1);
    sm->fryingSound(1);
    sm->placePlateSound(1);
    sm->changeTrack(sm->gamePlayMusic.at(5));
    sm->changeTrack(sm->gamePlayMusic.at(5));
    // Frying and the track are each requested twice but made once. The placePlate clip is missing
    // from the list because the backend already held the test's own version.
    EXPECT_EQ(audio->added, (std::vector<std::string>{sm->frying, sm->gamePlayMusic.at(5)}));
    EXPECT_EQ(played(), (std::vector<std::string>{sm->frying, sm->frying, sm->placePlate}));
}

// With sound off nothing is made either.
TEST_F(SoundFixture, NothingIsMadeWhileSoundIsOff) {
    eng::prefs().setInt("SoundStatus", 0);
    eng::prefs().setInt("MusicStatus", 0);
    // The switch has to be read before the clip is provided; in the other order the effect would
    // be silent but its clip would still have been made.
    sm->boilingSound(1);
    sm->changeTrack(sm->mainMenuMusic);
    EXPECT_TRUE(audio->added.empty());
}
