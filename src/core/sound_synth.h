#pragma once
// The game's sounds, made in code: short effects and looping chiptune tracks. The same clips
// come out on every run, so tests and players hear the same game.
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"

class SoundSynth {
public:
    // The clip names behind one field of the sound service: a single clip is named after its
    // field ("boiling"), a set of n clips "buttons_0" .. "buttons_{n-1}". Empty for a field
    // with no sounds.
    static std::vector<std::string> clipNames(std::string_view field);
    // Every field that has sounds, in table order.
    static std::vector<std::string_view> fields();
    // Makes one clip afresh; a clip with no samples when no sound has that name.
    static eng::AudioClip make(std::string_view name);
    // Whether a sound has that name (without making it).
    static bool knows(std::string_view name);
    // Hands the backend the named clip, made now, unless it holds one of that name already
    // (or no sound has that name). Clips are made on first play, so a start pays for none; a
    // backend nobody can hear gets an empty clip of that name instead.
    static void provide(eng::Audio& audio, std::string_view name);
    // Every clip, made once and kept: for checks and tools, not for play.
    static const std::vector<eng::AudioClip>& allClips();
};
