#pragma once
// What a renderer shows, as ARGB pixels row by row, read back through its own screenshot.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render.h"

namespace test {

inline std::vector<uint32_t> screenPixels(eng::Renderer& r, const std::string& file) {
    std::vector<uint32_t> out;
    EXPECT_TRUE(r.saveScreenshot(file));
    SDL_Surface* raw = IMG_Load(file.c_str());
    std::filesystem::remove(file);
    if (!raw) return out;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    SDL_FreeSurface(s);
    return out;
}

}  // namespace test
