// Restaurant buttons on the level map: hidden until the restaurant's first level is reached,
// short of keys they explain, otherwise a five-second loading bar opens the restaurant's map,
// and the first visit past the first restaurant pays the unlock reward once.
#include <gtest/gtest.h>

#include "frontend/localization_manager.h"
#include "frontend/menu_fixture.h"
#include "progression/new_world.h"

using namespace menu_test;

namespace {
struct Worlds : MenuFixture {
    const std::string tab = "LevelMap/Restaurants/Restaurant1";
    eng::GameObject* find(const std::string& path) { return h.engine->world.find(path); }
    bool shown(const std::string& path) {
        auto* g = find(path);
        return g && g->activeInHierarchy();
    }
    void openMap() {
        openMenu();
        ASSERT_TRUE(h.tap("MainScreen/PlayButton"));
        h.run(0.5);
    }
    int gems() { return ItemsEconomy::instance()->SET_GET_TOTAL_GEMS_OF_GAME(); }
};
}  // namespace

TEST_F(Worlds, ARestaurantButtonShowsOnceItsFirstLevelIsReached) {
    openMap();
    EXPECT_FALSE(shown(tab));
    EXPECT_TRUE(shown("LevelMap/Restaurants/Restaurant0")) << "the first always shows";
    set(GC::key(GC::levelNumber, 21), 1);
    openMap();
    EXPECT_TRUE(shown(tab));
}

TEST_F(Worlds, ShortOfKeysExplainsOtherwiseTheLoadingBarOpensTheMapAndPaysOnce) {
    set(GC::key(GC::levelNumber, 21), 1);
    set(GC::keyValue, 19);
    openMap();
    ASSERT_TRUE(h.tap(tab));
    h.run(0.5);
    auto* map = h.engine->world.find("LevelMap")->getComponent<LevelManager>();
    ASSERT_TRUE(map->informationDialogue && map->informationDialogue->activeInHierarchy());
    EXPECT_NE(map->informationDialogueText->text.find("20"), std::string::npos) << map->informationDialogueText->text;

    set(GC::keyValue, 20);
    openMap();
    ASSERT_TRUE(h.tap("LevelMap/Restaurants/Restaurant0"));  // the map opened on the current restaurant
    h.run(5.5);
    ASSERT_TRUE(shown("LevelMap/World0"));
    const int before = gems();
    ASSERT_TRUE(h.tap(tab));
    h.run(4.5);
    EXPECT_FALSE(shown("LevelMap/World1")) << "still loading";
    h.run(1);
    EXPECT_TRUE(shown("LevelMap/World1"));
    EXPECT_FALSE(shown("LevelMap/World0"));
    EXPECT_EQ(gems(), before + 5);
    EXPECT_EQ(get(GC::unlockNewWorld), 1);

    ASSERT_TRUE(h.tap("LevelMap/Restaurants/Restaurant0"));
    h.run(5.5);
    ASSERT_TRUE(h.tap(tab));
    h.run(5.5);
    EXPECT_TRUE(shown("LevelMap/World1"));
    EXPECT_EQ(gems(), before + 5) << "the reward comes once";
}
