// The menu's own screens as a player sees them: no button lies partly behind another, so a
// tap near an edge never lands on the wrong one and nothing hides a neighbour's picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "frontend/menu_fixture.h"
#include "platform/ui.h"
#include "services/service_overlay.h"

using namespace menu_test;

namespace {

struct Box {
    const eng::GameObject* obj;
    eng::Rect rect;
};

bool takesTaps(const eng::GameObject& o) {
    return std::any_of(o.components().begin(), o.components().end(), [](auto& c) { return c->acceptsTaps(); });
}

bool under(const eng::GameObject& o, const eng::GameObject& ancestor) {
    for (auto* p = o.parent(); p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

const eng::GameObject* scrollOf(const eng::GameObject& o) {
    for (auto* p = o.parent(); p; p = p->parent())
        if (p->getComponent<eng::ScrollView>()) return p;
    return nullptr;
}

eng::Rect unite(eng::Rect a, eng::Rect b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool clip(eng::Rect& r, const eng::Rect& by) {
    const float x0 = std::max(r.x, by.x), y0 = std::max(r.y, by.y);
    const float x1 = std::min(r.x + r.w, by.x + by.w), y1 = std::min(r.y + r.h, by.y + by.h);
    if (x1 <= x0 || y1 <= y0) return false;
    r = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// A button's box with the captions that hang off it (a gift's "Offer" under its picture).
eng::Rect extent(const eng::GameObject& o) {
    eng::Rect r = o.worldRect();
    for (auto& ch : o.children())
        if (ch->activeInHierarchy() && ch->getComponent<eng::Text>()) r = unite(r, ch->worldRect());
    return r;
}

// Every button a player can tap on the open screen; dialogs and overlays are not screens.
std::vector<Box> buttonsOnScreen(eng::Scene& scene) {
    std::vector<Box> out;
    std::function<void(const eng::GameObject&)> walk = [&](const eng::GameObject& o) {
        if (!o.activeInHierarchy() || o.name.ends_with("Overlay")) return;
        if (takesTaps(o) && o.size.x > 0 && o.size.y > 0 &&
            o.size.x < eng::kDesignWidth && o.size.y < eng::kDesignHeight) {
            eng::Rect r = extent(o);
            const auto* view = scrollOf(o);
            if (!view || clip(r, view->worldRect())) out.push_back({&o, r});
        }
        for (auto& ch : o.children()) walk(*ch);
    };
    for (auto& root : scene.roots())
        if (root->name != "Popups" && root->name != "Dialogs") walk(*root);
    return out;
}

struct ScreenCase {
    const char* name;
    std::function<void(MenuFixture&)> open;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class MenuScreenLayout : public MenuFixture, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(MenuScreenLayout, NoButtonLiesOverAnother) {
    GetParam().open(*this);
    const auto boxes = buttonsOnScreen(h.scene());
    ASSERT_GT(boxes.size(), 3u);
    constexpr float kSlack = 1;  // edges that touch
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const auto& a = boxes[i];
            const auto& b = boxes[j];
            if (under(*a.obj, *b.obj) || under(*b.obj, *a.obj)) continue;
            eng::Rect both = a.rect;
            if (!clip(both, b.rect) || both.w <= kSlack || both.h <= kSlack) continue;
            ADD_FAILURE() << a.obj->name << " and " << b.obj->name << " overlap by " << both.w << " x " << both.h;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Menu, MenuScreenLayout,
    ::testing::Values(
        // A returning player with a pack offer waiting on the main screen.
        ScreenCase{"MainScreenWithOffer",
                   [](MenuFixture& f) {
                       f.openMenu(30);
                       auto* gift = f.h.scene().findDeep("OfferButton");
                       ASSERT_NE(gift, nullptr);
                       gift->setActive(true);
                       f.h.step(2);
                   }},
        ScreenCase{"LevelMap",
                   [](MenuFixture& f) {
                       MenuFixture::winLevels(3);
                       f.openMenu(30);
                       f.openMap();
                       f.h.step(30);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// A service's message (signed in, a reminder) must not hide the coins and gems it may be about.
TEST_F(MenuFixture, AServiceMessageLeavesTheTopBarInSight) {
    openMenu(30);
    service_ui::toast("Signed in to Games as Chef", 5);
    service_ui::toast("A second message", 5);
    h.step(2);
    auto* messages = service_ui::root().find("Messages");
    ASSERT_NE(messages, nullptr);
    auto* bar = h.scene().find("TopBar");
    ASSERT_NE(bar, nullptr);
    ASSERT_GT(bar->childCount(), 3u);
    for (auto& m : messages->children()) {
        if (m->isDestroyed()) continue;
        for (auto& chip : bar->children()) {
            if (!chip->activeInHierarchy()) continue;
            eng::Rect both = m->worldRect();
            EXPECT_FALSE(clip(both, chip->worldRect())) << "a message covers " << chip->name;
        }
    }
}

}  // namespace
