// Placeholder bodies until the audio backend lands; delete this file when it does.
#include <cstdio>
#include <map>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/render.h"
#include "platform/visuals.h"

namespace eng {
namespace {
// Plays nothing but records what was asked for. Effects and music share one list in call order,
// and names are recorded even though hasClip() answers false for each of them. The list is not
// trimmed, so it grows for as long as the object lives.
struct Silent : Audio {
    std::vector<std::string> h;
    void addClip(AudioClip) override {}
    bool hasClip(std::string_view) const override { return false; }
    void playEffect(std::string_view c, float) override { h.emplace_back(c); }
    void playMusic(std::string_view c, bool) override { h.emplace_back(c); }
    void stopMusic() override {}
    void setMusicVolume(float) override {}
    float musicVolume() const override { return 1; }
    bool musicPlaying() const override { return false; }
    std::string musicName() const override { return ""; }
    const std::vector<std::string>& history() const override { return h; }
};
}  // namespace
std::unique_ptr<Audio> createSilentAudio() { return std::make_unique<Silent>(); }
// Returns the same silent object as createSilentAudio(), so callers get a usable, non-null Audio
// from either.
std::unique_ptr<Audio> createSdlAudio() { return std::make_unique<Silent>(); }
}  // namespace eng
