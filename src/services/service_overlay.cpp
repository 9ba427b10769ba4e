/*
 * Builds the overlay's screens and messages under one root object in the persistent scene. node()
 * places a bare child, and image(), label() and button() add to it, so panels and messages are
 * made of the same pieces. toast() puts a message in the "Messages" layer, placeToasts() stacks it
 * with the others, and the expire() routine, run by the root's host component, removes it later.
 * The handle in rootSlot() is the state these functions share.
 */
#include "services/service_overlay.h"

#include <algorithm>

namespace service_ui {
namespace {

constexpr float kToastTop = 108;  // under the top bars, so the counts they show stay in sight
constexpr float kToastGap = 84;
// Room for two lines: a reminder's words with the game's name before them take that in most
// languages.
constexpr eng::Vec2 kToastSize{660, 76};
constexpr int kMostToasts = 4;

eng::Ref<eng::GameObject>& rootSlot() {
    static eng::Ref<eng::GameObject> r;
    return r;
}

eng::GameObject& toastLayer() { return layer("Messages", false, ""); }

// Stacks live messages in child order. Positions are relative to the layer's centre, so half the
// design height comes off the distance from the top: the third message sits at 108 + 2 * 84 = 276
// from the top.
void placeToasts() {
    auto& l = toastLayer();
    float y = kToastTop;
    for (auto& ch : l.children()) {
        if (ch->isDestroyed()) continue;
        ch->localPosition = {0, y - eng::kDesignHeight / 2};
        y += kToastGap;
    }
}

eng::Routine expire(eng::Ref<eng::GameObject> t, double seconds) {
    co_await eng::waitUnscaled(seconds);
    // The message may have gone before its time, because toast() destroys the oldest one when the
    // stack is full while its routine is still waiting.
    if (t) eng::destroy(t.get());
    co_await eng::waitFrames(1);
    placeToasts();
}

}  // namespace

eng::GameObject& root() {
    auto& slot = rootSlot();
    if (slot) return *slot;
    auto& r = eng::world().persistentScene().createRoot(kRootName);
    r.addComponent<ServiceOverlayHost>();
    slot = eng::Ref<eng::GameObject>(&r);
    return r;
}

ServiceOverlayHost& host() { return *root().getComponent<ServiceOverlayHost>(); }

void bringToFront() { root().setAsLastSibling(); }

// The name alone identifies a layer: once it exists, `modal` and `backdrop` are ignored. Only a
// modal layer is switched off when made, so the message layer shows without being opened.
eng::GameObject& layer(const std::string& name, bool modal, const std::string& backdrop) {
    auto& r = root();
    if (auto* g = r.find(name)) return *g;
    auto& g = node(r, name, {eng::kDesignWidth / 2, eng::kDesignHeight / 2}, {eng::kDesignWidth, eng::kDesignHeight});
    if (modal) image(g, backdrop.empty() ? "dim" : backdrop, true);
    if (modal) g.setActive(false);
    return g;
}

eng::GameObject& node(eng::GameObject& parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size) {
    auto& g = parent.addChild(name);
    g.localPosition = pos;
    g.size = size;
    return g;
}

eng::Image& image(eng::GameObject& g, const std::string& sprite, bool takesTaps) {
    return g.addComponent<eng::Image>(sprite, takesTaps);
}

eng::Text& label(eng::GameObject& g, const std::string& text, float size, eng::Color color, bool outline) {
    auto& t = g.addComponent<eng::Text>(text, size);
    t.color = color;
    t.bold = true;
    t.wrap = true;
    if (outline) {
        t.outline = eng::Color::rgb(20, 16, 14);
        t.outlineWidth = 2;
    }
    return t;
}

eng::GameObject& button(eng::GameObject& parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                        const std::string& sprite, const std::string& caption, std::function<void()> handler) {
    auto& b = node(parent, name, pos, size);
    image(b, sprite, true);
    b.addComponent<eng::Button>(std::move(handler));
    if (!caption.empty()) label(node(b, "Label", {0, 0}, size), caption, 26).wrap = false;
    return b;
}

void toast(const std::string& text, double seconds) {
    auto& l = toastLayer();
    bringToFront();
    l.setAsLastSibling();  // messages stay above any panel of the services
    // Too many at once: the oldest makes room.
    std::vector<eng::GameObject*> live;
    for (auto& ch : l.children())
        if (!ch->isDestroyed()) live.push_back(ch.get());
    if (live.size() >= static_cast<size_t>(kMostToasts)) eng::destroy(live.front());
    auto& t = node(l, "Message", {0, 0}, kToastSize);
    image(t, "panel_dark");
    label(node(t, "Text", {0, 0}, {kToastSize.x - 30, kToastSize.y - 8}), text, 24);
    // Runs after the new message is added, which was made at a placeholder position. With four up
    // before, the oldest is skipped as destroyed and the new one lands fourth, at 108 + 3 * 84 =
    // 360.
    placeToasts();
    host().startRoutine(expire(eng::Ref<eng::GameObject>(&t), seconds));
}

std::vector<std::string> toasts() {
    std::vector<std::string> out;
    // Reads the slot instead of calling root(), so asking for the messages does not create the
    // overlay.
    auto* r = rootSlot().get();
    if (!r) return out;
    auto* l = r->find("Messages");
    if (!l) return out;
    for (auto& ch : l->children())
        if (!ch->isDestroyed())
            if (auto* t = ch->findDeep("Text"))
                if (auto* txt = t->getComponent<eng::Text>()) out.push_back(txt->text);
    return out;
}

}  // namespace service_ui
