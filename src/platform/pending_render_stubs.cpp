// Placeholder bodies until the renderer and visual catalogue lands; delete this file when it does.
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
void VisualCatalogue::loadFolder(const std::string&) {}
Vec2 VisualCatalogue::nativeSize(std::string_view) const { return {64, 64}; }
std::unique_ptr<Renderer> createSdlRenderer(const RendererOptions&) { return nullptr; }
}  // namespace eng
