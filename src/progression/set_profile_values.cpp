/*
 * Shows the player's lifetime statistics and achievement rows, and pays gems for stages reached
 * but not yet collected. fill() redraws everything from the achievement manager's data and the
 * stored counters, and a row offers its collect button while waitingRewards() is above zero. A
 * collect locks the row, starts the gem flight and one second later pays, raises the row's paid
 * counter and calls fill() again. What is owed is derived as stages reached less collects stored,
 * so payment must read the counter before it is raised. ComingUpThings separately opens and closes
 * a single page.
 */
#include "progression/set_profile_values.h"

#include <algorithm>
#include <charconv>

#include "core/game_constants.h"
#include "core/items_economy.h"
#include "core/sound_manager.h"
#include "frontend/dialog_anim.h"
#include "frontend/localization_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "progression/achievement_manager.h"
#include "services/custom_analytics.h"

namespace {

// Joined with a row number to form the stored key that counts how many of that row's stages have
// been paid.
constexpr std::string_view kCollectCounter = "achievementCounter_";
constexpr std::string_view kAllCollects = "achievementCollectCounter";
// The table number shown in row 10's title. It starts at 1 and goes up by one with each collect of
// that row.
constexpr std::string_view kTableNumber = "StoreCompleteCollectCounter";
constexpr int kTableRow = 10;

// Rows 4 to 12 read their progress from these stored counters (row 10 by its stage).
constexpr std::string_view kRowCounters[] = {
    "dishServingCounterForAchive", "drinkServingCounterForAchive", "instantCookingBoostCounter",
    "noBurnBoostCounter",          "doubleCoinsBoostCounter",      "noAngryBoostCounter",
};
// Row 10 counts something different at each stage, so the row's stage, 0 to 3, is the index here.
constexpr std::string_view kTableCounters[] = {"table1UpgradeCounts", "table2UpgradeCounts", "table3UpgradeCounts",
                                               "table4UpgradeCounts"};

// Null when the manager is absent or the row lies outside its list. A non-null result therefore
// also proves that the manager exists, which showBarFillingValue() relies on.
Achievement* rowOf(int n) {
    auto* m = achievementManager::instance();
    if (!m || n < 0 || n >= static_cast<int>(m->data.achievements.size())) return nullptr;
    return &m->data.achievements[static_cast<size_t>(n)];
}

int collects(int n) { return eng::prefs().getInt(GameConstants::key(kCollectCounter, n), 0); }

// Clamps the index, so a row that has passed its last stage keeps showing that stage: with three
// stages, index 3 gives entry 2. Only an empty list gives null.
const Stage_targets* stageAt(const Achievement& a, int index) {
    if (a.stage_targets.empty()) return nullptr;
    return &a.stage_targets[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(a.stage_targets.size()) - 1))];
}

// The stage a collect pays now: the first one not paid yet.
const Stage_targets* payableStage(int n, const Achievement& a) {
    // Rows 0 to 2 pay once, so their current stage is the one to pay. Later rows can have several
    // stages waiting, and the count already paid is the index of the next: after one collect,
    // entry 1 pays.
    if (n <= 2) return stageAt(a, a.stage);
    return stageAt(a, collects(n));
}

eng::GameObject* childOf(const eng::Ref<eng::GameObject>& row, size_t i) { return row ? row->child(i) : nullptr; }

void setActive(eng::GameObject* g, bool on) {
    if (g) g->setActive(on);
}

// Looks on the object itself first, then on its direct children, and takes the first text found.
// Deeper descendants are not searched.
eng::Text* textIn(eng::GameObject* g) {
    if (!g) return nullptr;
    if (auto* t = g->getComponent<eng::Text>()) return t;
    for (size_t i = 0; i < g->childCount(); ++i)
        if (auto* t = g->child(i)->getComponent<eng::Text>()) return t;
    return nullptr;
}

// 1 shows as "1", a quarter as "0.25".
std::string shortest(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Takes the clip as a member function pointer, so the check for a missing sound manager sits in
// one place.
void sfx(void (SoundManager::*clip)(float)) {
    if (auto* s = SoundManager::instance()) (s->*clip)(1);
}

int gemTotal() {
    auto* eco = ItemsEconomy::instance();
    return eco ? eco->SET_GET_TOTAL_GEMS_OF_GAME() : 0;
}

}  // namespace

// Rows 0 to 2 count as one stage whatever their target list holds. Other rows give at least 1,
// even with an empty list or no data, so the completion test always has a positive limit.
int SetProfileValues::stagesOf(int row) {
    if (row <= 2) return 1;
    auto* a = rowOf(row);
    return a ? std::max(1, static_cast<int>(a->stage_targets.size())) : 1;
}

// Status 2 means all stages are reached; for rows from 3 up, status 1 means as many as the stage
// number says. With status 1, stage 2 and one collect stored, 2 - 1 = 1 reward waits. A row marked
// collected returns 0 at once.
int SetProfileValues::waitingRewards(int row) {
    auto* a = rowOf(row);
    if (!a || a->collect_achive == 1) return 0;
    int reached = 0;
    if (row <= 2)
        reached = a->status == 2 ? 1 : 0;
    else if (a->status == 2)
        reached = stagesOf(row);
    else if (a->status == 1)
        reached = std::clamp(a->stage, 0, stagesOf(row));
    // The stored counter lives apart from the achievement data, so it can exceed the stages
    // reached; the floor keeps the result from going negative.
    return std::max(0, reached - collects(row));
}

void SetProfileValues::onEnable() { fill(); }

void SetProfileValues::fill() {
    auto* m = achievementManager::instance();
    if (!m) return;
    const Player_Stat& st = m->data.statistics;
    const std::pair<eng::Ref<eng::Text>*, int> stats[] = {
        {&customer_served, st.customer_served}, {&coins_earned, st.coins_earned},
        {&gems_earned, st.gems_earned},         {&levels_tried, st.levels_tried},
        {&levels_failed, st.levels_failed},     {&angry_customers, st.angry_customers},
        {&boosts_used, st.boosts_used},         {&items_burned, st.items_burned},
        {&items_trashed, st.items_trashed},     {&customer_likes, st.customer_likes},
    };
    // Labels are held by pointer to their refs, so one that is not set is skipped here.
    for (auto& [label, value] : stats)
        if (*label) (*label)->text = std::to_string(value);
    if (diamondText) diamondText->text = std::to_string(gemTotal());

    for (int i = 0; i < kRows; ++i) {
        auto* a = rowOf(i);
        auto& row = achievements[static_cast<size_t>(i)];
        if (!a || !row) continue;
        // A collect button only while a stage's reward is still unpaid.
        setActive(childOf(row, 7), waitingRewards(i) > 0);
        // Done after the collect button is set, because a completed row hides its button, bar and
        // reward label together and shows the complete mark instead.
        if (a->collect_achive == 1) {
            if (auto* icon = childOf(row, 2))
                if (auto* img = icon->getComponent<eng::Image>()) img->sprite = trophyImage;
            setActive(childOf(row, 8), true);
            hideExtraThings(i);
        }
        // The title and bar follow the stage in progress, while the reward label follows the
        // oldest unpaid stage. At stage 2 with nothing collected, the target comes from entry 2
        // but the reward from entry 0.
        const Stage_targets* shown = stageAt(*a, a->stage);
        const Stage_targets* pays = waitingRewards(i) > 0 ? payableStage(i, *a) : shown;
        if (auto* t = textIn(childOf(row, 4))) t->text = pays ? std::to_string(pays->reward) : "0";
        if (auto* bar = childOf(row, 6))
            if (auto* f = bar->child(0))
                if (auto* img = f->getComponent<eng::Image>()) img->fillAmount = std::clamp(a->bar_filling, 0.f, 1.f);
        const int target = shown ? shown->target : 0;
        // Must follow the fill set from bar_filling above: for rows from 3 up it replaces that
        // fill with counter divided by target, while rows 0 to 2 keep it.
        showBarFillingValue(i, target);

        std::string left = LocalizationManager::lookup(leftTargetText[static_cast<size_t>(i)]);
        const std::string& rightKey = rightTargetText[static_cast<size_t>(i)];
        std::string right = rightKey.empty() ? "" : LocalizationManager::lookup(rightKey);
        if (i == kTableRow)
            right = LocalizationManager::lookup("Table No ") +
                    std::to_string(eng::prefs().getInt(kTableNumber, 1)) + " " + right;
        // The number is left out for targets of 1 or less, where the two halves join directly. A
        // target of 50 gives left, "50" and right with spaces between; the loop below trims the
        // blank that an empty right half leaves.
        std::string title = target > 1 ? left + " " + std::to_string(target) + " " + right : left + right;
        while (!title.empty() && title.back() == ' ') title.pop_back();
        if (auto* t = textIn(childOf(row, 1))) t->text = title;
    }
    updateNotificationText();
}

// Writes the "value / target" label and, for rows from 3 up, the bar's fill. The value comes from
// the served-customers statistic for row 3 and from stored counters for the rest.
void SetProfileValues::showBarFillingValue(int row, int target) {
    auto* a = rowOf(row);
    auto* bar = childOf(achievements[static_cast<size_t>(std::clamp(row, 0, kRows - 1))], 6);
    if (!a || !bar) return;
    eng::Text* label = bar->childCount() > 1 ? textIn(bar->child(1)) : nullptr;
    eng::Image* fillImg = bar->childCount() > 0 ? bar->child(0)->getComponent<eng::Image>() : nullptr;
    if (row <= 2) {
        if (label) label->text = shortest(a->bar_filling) + " / " + std::to_string(target);
        return;
    }
    int value = 0;
    if (row == 3) {
        value = achievementManager::instance()->data.statistics.customer_served;
    } else if (row >= 4 && row <= 9) {
        value = eng::prefs().getInt(kRowCounters[row - 4], 0);
    } else if (row == kTableRow) {
        // Guards the four-entry counter table. Outside stages 0 to 3 the label and fill stay as
        // they were.
        if (a->stage < 0 || a->stage > 3) return;
        value = eng::prefs().getInt(kTableCounters[a->stage], 0);
    } else {
        value = eng::prefs().getInt(row == 11 ? "wantMoreTimeCounter" : "wantMoreCustomersCounter", 0);
    }
    if (label) label->text = std::to_string(value) + " / " + std::to_string(target);
    // A target of 0 is met already rather than a division by zero.
    const float f = target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 1.f;
    if (fillImg) fillImg->fillAmount = std::clamp(f, 0.f, 1.f);
}

// Counts rows, not rewards: a row with three unpaid stages adds 1. At zero, the parent of each
// label is hidden and the button's animator stops.
void SetProfileValues::updateNotificationText() {
    int waiting = 0;
    for (int i = 0; i < kRows; ++i) waiting += waitingRewards(i) > 0 ? 1 : 0;
    for (auto* label : {notificationText.get(), notificationInDialogueText.get()}) {
        if (!label) continue;
        label->text = std::to_string(waiting);
        if (auto* p = label->gameObject().parent()) p->setActive(waiting > 0);
    }
    if (StatsButton) StatsButton->setEnabled(waiting > 0);
}

void SetProfileValues::btnCollectReward(int n) {
    if (n < 0 || n >= kRows || collecting_[static_cast<size_t>(n)]) return;
    // One stage, one payment: a tap with nothing waiting (or a second tap mid-flight) pays nothing.
    if (waitingRewards(n) <= 0) return;
    // Stays set until waitForAnim() has waited its second. The paid counter rises only then, so
    // until that moment waitingRewards() still reports the reward and this flag alone blocks
    // another collect.
    collecting_[static_cast<size_t>(n)] = true;
    setActive(childOf(achievements[static_cast<size_t>(n)], 7), false);
    CustomAnalytics::logDesignEvent("Collect Reward " + std::to_string(n));
    sfx(&SoundManager::coinsAddSound);
    if (auto* start = childOf(achievements[static_cast<size_t>(n)], 5))
        for (auto& g : gems) {
            if (!g) continue;
            g->setActive(true);
            g->localScale = {1, 1};
            // Scatters the gems by whole units around the start point so that they do not lie
            // exactly on top of each other.
            g->setPosition(start->position() + eng::Vec2{static_cast<float>(eng::random().range(-2, 2)),
                                                         static_cast<float>(eng::random().range(-2, 2))});
        }
    startRoutine(waitForAnim(n));
    startRoutine(startAnimation());
    if (n == kTableRow) eng::prefs().setInt(kTableNumber, eng::prefs().getInt(kTableNumber, 1) + 1);
}

// Does the actual payment, one second after the tap, while the gems are flying.
eng::Routine SetProfileValues::waitForAnim(int n) {
    co_await eng::wait(1);
    collecting_[static_cast<size_t>(n)] = false;
    auto* a = rowOf(n);
    auto* m = achievementManager::instance();
    if (!a || !m) co_return;
    if (auto* icon = childOf(achievements[static_cast<size_t>(n)], 2))
        if (auto* img = icon->getComponent<eng::Image>()) img->sprite = trophyImage;
    // Read before CheckingAchievementCollectionNo() raises the counter; afterwards the same call
    // would give the next stage's reward.
    const Stage_targets* stage = payableStage(n, *a);
    const int reward = stage ? std::max(0, stage->reward) : 0;
    // The wallet's gem income also counts into gems_earned.
    if (auto* eco = ItemsEconomy::instance()) eco->SET_GET_TOTAL_GEMS_OF_GAME(reward);
    CheckingAchievementCollectionNo(n);
    if (diamondText) diamondText->text = std::to_string(gemTotal());
    eng::prefs().setInt(kAllCollects, eng::prefs().getInt(kAllCollects, 0) + 1);
    m->saveData();
    if (gems_earned) gems_earned->text = std::to_string(m->data.statistics.gems_earned);
    fill();
}

// Books one collect for the row and marks it complete when that was the last stage. With three
// stages and two collects stored, 2 + 1 reaches 3 and the row is done; with one stored it stays
// open.
void SetProfileValues::CheckingAchievementCollectionNo(int n) {
    auto* a = rowOf(n);
    if (!a) return;
    const int c = collects(n);
    eng::debugLog("value.>>>>>>>>>>>>" + std::to_string(c));
    auto& row = achievements[static_cast<size_t>(n)];
    if (c + 1 >= stagesOf(n)) {
        a->collect_achive = 1;
        setActive(childOf(row, 8), true);
        hideExtraThings(n);
    } else {
        setActive(childOf(row, 7), false);
        a->no_collection = 0;
    }
    eng::prefs().setInt(GameConstants::key(kCollectCounter, n), c + 1);
    if (auto* m = achievementManager::instance()) m->saveData();
}

void SetProfileValues::hideExtraThings(int n) {
    auto& row = achievements[static_cast<size_t>(std::clamp(n, 0, kRows - 1))];
    for (size_t i : {7u, 6u, 5u, 4u, 3u}) setActive(childOf(row, i), false);
}

eng::Routine SetProfileValues::startAnimation() {
    co_await eng::nextFrame();
    // The waits add up, so gems start at about 0, 0.05, 0.15, 0.3 and 0.5 seconds. Each swells
    // briefly, settles back, flies to position2 and shrinks away.
    for (size_t k = 0; k < gems.size(); ++k) {
        if (k > 0) co_await eng::wait(0.05 * static_cast<double>(k));
        auto* g = gems[k].get();
        auto* to = position2.get();
        if (!g || !to) continue;
        // The callbacks run after this loop has moved on, so they capture refs and test them again
        // before each further step.
        eng::Ref<eng::GameObject> gem(g), dest(to);
        eng::tween::scale(*g, 1.1f, 0.05f).onComplete([gem, dest] {
            if (!gem) return;
            sfx(&SoundManager::coinsCollectRewardSound);
            eng::tween::scale(*gem, 1.f, 0.15f).onComplete([gem, dest] {
                if (!gem || !dest) return;
                eng::tween::move(*gem, dest->position(), 0.5f).onComplete([gem] {
                    if (gem) eng::tween::scale(*gem, 0.f, 0.1f);
                });
            });
        });
    }
}

void ComingUpThings::tapOnOpenPage() {
    sfx(&SoundManager::buttonSound);
    if (!pageToOpen) return;
    // The parent is switched on as well, since closing the page switches both off.
    if (auto* p = pageToOpen->parent()) p->setActive(true);
    pageToOpen->setActive(true);
    if (animatorToOFF) animatorToOFF->setEnabled(false);
    popup::pop(*pageToOpen);
}

void ComingUpThings::clickOnCrossButtonOfPage() {
    sfx(&SoundManager::popUpSound);
    sfx(&SoundManager::buttonSound);
    if (!pageToOpen) return;
    // Shrinks further than a dialog does before it hides.
    eng::Ref<eng::GameObject> page = pageToOpen;
    popup::close(
        *pageToOpen,
        [page] {
            if (!page) return;
            page->setActive(false);
            if (auto* p = page->parent()) p->setActive(false);
        },
        0.3f);
}
