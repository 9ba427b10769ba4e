/*
 * Settles the outcome of a level through levelCompleted, levelFailed and levelOver, which do the
 * bookkeeping themselves and leave only the number animation to coroutines. Within those calls
 * preference writes share one transaction and achievement saves are held until after it. A win
 * continues in countTotalCoins, which ends by setting isCompleted and asking for an ad; the fail
 * and bonus dialogs freeze the game instead. The flags isCompleted and isFailed choose which
 * trigger event is logged when an ad closes, fails or is not due. The exit buttons lift the
 * freeze, store which menu screen to open and pass through leave and Load.
 */
#include "progression/game_complete.h"

#include <algorithm>

#include "core/dialog_tweens.h"
#include "core/game_constants.h"
#include "core/game_manager.h"
#include "core/items_economy.h"
#include "core/sound_manager.h"
#include "core/ui_manager.h"
#include "frontend/daily_task_manager.h"
#include "frontend/localization_manager.h"
#include "frontend/offer_pack_manager.h"
#include "platform/log.h"
#include "progression/achievement_manager.h"
#include "services/ads_utility.h"
#include "services/custom_analytics.h"
#include "services/google_game_center.h"
#include "services/m_offer_service.h"
#include "services/remote_values.h"

namespace {
using GC = GameConstants;

// The last level of each restaurant.
constexpr int kLastLevels[] = {20, 40, 80, 120, 160, 200};

// May be null, so callers test the result before playing anything.
SoundManager* sound() { return SoundManager::instance(); }

// Makes a missing widget harmless, which lets the end-of-level code fill fields for dialogs the
// scene does not have.
void setText(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (t) t->text = s;
}

// A counter's stages: the first band whose lower end the total reaches, from the top.
struct Band {
    // Inclusive lower end: a total of exactly this value already belongs to the band.
    int from;
    int status, stage;
    float bar;
};
// Each table must stay sorted from the highest lower end down, because the first match wins. With
// 1200 customers, 5000 and 2000 are passed over and the 1000 band gives status 1, stage 2 and a
// bar of 0.5.
constexpr Band kCustomerBands[] = {{5000, 2, 3, 1.0f}, {2000, 1, 3, 0.75f}, {1000, 1, 2, 0.5f}, {500, 1, 1, 0.25f}};
constexpr Band kDishBands[] = {{5000, 2, 3, 1.0f}, {2500, 1, 3, 0.75f}, {1500, 1, 2, 0.5f}, {500, 1, 1, 0.25f}};
constexpr Band kDrinkBands[] = {{2000, 2, 3, 1.0f}, {1500, 1, 3, 0.75f}, {900, 1, 2, 0.5f}, {300, 1, 1, 0.25f}};

// Reports the band for a lifetime total to one achievement row. A total below the lowest band,
// such as 499 dishes, matches nothing and leaves the row untouched. The same band is reported
// again at later level ends until the total reaches the next one.
template <size_t N>
void advanceByTotal(int row, int total, const Band (&bands)[N]) {
    auto* am = achievementManager::instance();
    if (!am) return;
    for (auto& b : bands)
        if (total >= b.from) {
            am->advanceRow(row, b.status, b.stage, b.bar);
            return;
        }
}

// Pops a reward row: up to 1.1 in 0.05 s; settling brings it back to 1 in 0.1 s.
void popRow(const eng::Ref<eng::GameObject>& row) {
    if (row) eng::tween::scale(*row, 1.1f, 0.05f);
}
void settleRow(const eng::Ref<eng::GameObject>& row) {
    if (row) eng::tween::scale(*row, 1.f, 0.1f);
}

// Adds in 64 bits and caps the sum at INT32_MAX, so a lifetime counter stops at the top instead of
// overflowing to a negative number. Only the upper end is capped.
int addInt(int a, int b) {
    const int64_t s = int64_t{a} + b;
    return s > INT32_MAX ? INT32_MAX : static_cast<int>(s);
}
}  // namespace

// The 500 limit must match the one in videoLabel, or the button would promise something other than
// what is paid. 300 coins pay 600 and 500 pay 1000, while 501 already goes to the economy table; a
// negative count pays 0.
int GameComplete::videoReward(int coins) {
    if (coins <= 500) return std::max(0, 2 * coins);
    return ItemsEconomy::coinsForWatchVideo(coins);
}

// Up to 500 coins the label names the doubling, above that the amount itself. For a table value of
// 250, blankBeforeCoins decides whether a space stands between 250 and the translated word.
std::string GameComplete::videoLabel(int coins, bool blankBeforeCoins) {
    if (coins <= 500) return LocalizationManager::lookup("2x Coins");
    return std::to_string(ItemsEconomy::coinsForWatchVideo(coins)) + (blankBeforeCoins ? " " : "") +
           LocalizationManager::lookup("Coins");
}

// subLevelNumber counts from zero, so the first stage of level 7 reads "7 - 1". Without a game
// manager the line is empty.
std::string GameComplete::levelLine() const {
    const GameManager* gm = gameManager.get();
    return gm ? std::to_string(gm->levelNumber) + " - " + std::to_string(gm->subLevelNumber + 1) : std::string();
}

// The freeze sits in the callback given to dialog::open, because pausing all tweens right here
// would also stop the opening animation. The flag is captured by value since the callback may run
// after this method has returned.
void GameComplete::openPanel(eng::GameObject& panel, bool freeze) {
    dialog::show(panel);
    dialog::open(panel, [freeze] {
        if (!freeze) return;
        eng::setTimeScale(0);
        eng::tween::pauseAll();
    });
}

// Shows the icon of the level's side rule, using the rule number as an index into
// sideTargetSprite: 2 picks "rule_no_trash". Zero, negative or too large numbers mean no icon, and
// the image is left as it was.
void GameComplete::setSideRuleIcon() {
    GameManager* gm = gameManager.get();
    if (!gm || !sideTarget || gm->sideTarget <= 0 || gm->sideTarget >= static_cast<int>(sideTargetSprite.size())) return;
    sideTarget->sprite = sideTargetSprite[static_cast<size_t>(gm->sideTarget)];
    sideTarget->setNativeSize();
    sideTarget->setEnabled(true);
}

// ---------------------------------------------------------------- a win

void GameComplete::levelCompleted() {
    auto& prefs = eng::prefs();
    if (prefs.getInt(GC::isLevelCompleted, 0) != 0) return;  // a win is credited once per level
    // The whole outcome lands in one commit, so a crash never leaves gems paid without the
    // coins; the achievement document is rewritten once, after it.
    achievementManager::SaveHold documentAfterwards;
    // Declared after the save hold on purpose: locals are destroyed in reverse order, so the
    // transaction ends first and the achievement document follows.
    eng::Prefs::Transaction outcome(prefs);
    GameManager* gm = gameManager.get();
    auto* eco = ItemsEconomy::instance();
    const int n = gm ? gm->levelNumber : 0;
    const int j = gm ? gm->subLevelNumber : 0;
    // Only the first stage (j is 0) of a restaurant's last level sends this, so winning its later
    // stages does not report the table again. The value is gpNumber plus one: gpNumber 2 sends 3.
    if (j == 0 && std::find(std::begin(kLastLevels), std::end(kLastLevels), n) != std::end(kLastLevels))
        mOfferService::updateProfile(eng::Json{{"TableCleared", (eco ? eco->gpNumber : 0) + 1}});
    prefs.setInt(GC::isLevelCompleted, 1);
    addCoinsInLeaderBoard();
    // Despite the name the amount is fixed by stage: 2 gems for the first, 3 for the second and 5
    // from the third on. It is kept in a field because countTotalCoins shows it later.
    randomGemsToAdd = j == 0 ? 2 : j == 1 ? 3 : 5;
    const int coins = gm ? gm->currentCoins : 0;
    CustomAnalytics::logLevelCompleted(std::to_string(n), std::to_string(j));
    CustomAnalytics::earn_virtual_currency("coins", coins);
    setText(watchVideoText[0], videoLabel(coins, true));
    if (eco) eco->SET_GET_TOTAL_GEMS_OF_GAME(randomGemsToAdd);
    if (gm) {
        gm->showGems();
        gm->showCoins();
        // Any stage win marks the next level, and the stage count is stored one-based. Winning the
        // second stage of level 7 (j is 1) writes 1 for level 8 and 2 as the stages of level 7.
        prefs.setInt(GC::key(GC::levelNumber, n + 1), 1);
        prefs.setInt(GC::key(GC::levelNumber, GC::subLevels, n), j + 1);
    }
    if (auto* s = sound()) {
        s->stopMusic();
        s->levelCompleteSound(1);
    }
    if (gm) {
        setText(levelText[0], levelLine());
        prefs.setInt(GC::key(GC::keyGot, n), gm->targetLKeys);
        if (gm->targetLKeys > 0)
            if (auto* am = achievementManager::instance()) am->completeRow(1);
    }
    // Opened without the freeze, because the count-up started next moves its reward rows with
    // tweens, which pauseAll would stop.
    if (levelCompleteDialogue) openPanel(*levelCompleteDialogue, false);
    // The routine only animates. Gems and coins are credited in this method, so leaving during the
    // count-up costs the player nothing.
    startRoutine(countTotalCoins());
    counters();
    // The balance grows by _coinsEarned, whereas the count-up, the video offer and the leaderboard
    // use currentCoins. Keep the two apart when changing either.
    if (eco && gm) eco->SET_GET_TOTAL_COINS_OF_GAME(gm->_coinsEarned);
    for (auto& p : starsParticles)
        if (p) p->setActive(true);
}

// Rolls random numbers before settling on the real coin total, then reveals gems, key and combo
// bonus in turn. The total is copied at the start, while the key and combo values are read when
// their rows appear.
eng::Routine GameComplete::countTotalCoins() {
    GameManager* gm = gameManager.get();
    const int c = gm ? gm->currentCoins : 0;
    float counter = 1;
    popRow(combinationOfReward[0]);
    // Matches the 0.05 s of popRow, so the row reaches its full size before settleRow shrinks it
    // again.
    co_await eng::wait(0.05);
    settleRow(combinationOfReward[0]);
    for (;;) {
        if (auto* s = sound()) s->coinsCountSound(0.5f);
        setText(totalCoinsText, std::to_string(c > 0 ? eng::random().range(0, c) : 0));
        // Used as a step counter, not as time: from 1 down in steps of 0.05 gives about twenty
        // rolls, 0.1 s apart, or roughly two seconds.
        counter -= 0.05f;
        if (counter <= 0) break;
        co_await eng::wait(0.1);
    }
    setText(totalCoinsText, std::to_string(c));
    if (auto* s = sound()) s->coinsAddSound(1);
    popRow(combinationOfReward[1]);
    co_await eng::wait(0.05);
    // The way on opens as soon as the coins are counted, so the player may leave while the other
    // rows are still appearing.
    for (auto& b : nextButtons)
        if (b) b->setActive(true);
    setText(gemsText, std::to_string(randomGemsToAdd));
    settleRow(combinationOfReward[1]);
    co_await eng::wait(0.1);
    if (auto* s = sound()) s->itemUnlockSound(1);
    popRow(combinationOfReward[2]);
    co_await eng::wait(0.05);
    setText(keyText, std::to_string(gameManager ? gameManager->targetLKeys : 0));
    settleRow(combinationOfReward[2]);
    co_await eng::wait(0.1);
    if (auto* s = sound()) s->itemUnlockSound(1);
    popRow(combinationOfReward[3]);
    co_await eng::wait(0.05);
    setText(comboText, "+" + std::to_string(gameManager ? gameManager->getComboCoins() : 0));
    settleRow(combinationOfReward[3]);
    // Must precede callAd, which reads the flag to log the completion trigger when no ad is due.
    isCompleted = true;
    callAd(AdsUtility::kPlacementSuccess);
}

// ---------------------------------------------------------------- a fail

void GameComplete::levelFailed() {
    // Created before the transaction so that it outlives it: the saveData calls below, including
    // those made by counters, lead to one write after the preferences are committed.
    achievementManager::SaveHold documentAfterwards;
    eng::Prefs::Transaction outcome(eng::prefs());
    if (auto* am = achievementManager::instance()) {
        countOne(am->data.statistics.levels_failed);
        am->saveData();
    }
    GameManager* gm = gameManager.get();
    // The offer appears only while the completed flag is 0, so a fail that comes after a credited
    // win does not bring it up.
    if (eng::prefs().getInt(GC::isLevelCompleted, 0) == 0 && gm && gm->offerPackMAnager)
        gm->offerPackMAnager->showAvailabeOfferPack(true);
    addCoinsInLeaderBoard();
    if (gm) CustomAnalytics::logLevelFailed(std::to_string(gm->levelNumber), std::to_string(gm->subLevelNumber));
    auto* eco = ItemsEconomy::instance();
    // Of the three endings only a fail takes a unit of energy here.
    if (eco) eco->SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
    const int coins = gm ? gm->currentCoins : 0;
    setText(watchVideoText[1], videoLabel(coins, true));
    setSideRuleIcon();
    if (auto* s = sound()) {
        s->stopMusic();
        s->levelFailSound(1);
    }
    if (gm) {
        setText(levelText[1], LocalizationManager::lookup("Level") + " " + levelLine());
        if (gm->currentTask >= 0 && gm->currentTask < static_cast<int>(targetImageSprite.size()) &&
            targetImageOnLevelFail)
            targetImageOnLevelFail->sprite = targetImageSprite[static_cast<size_t>(gm->currentTask)];
        // Both arrays and targetImageSprite share the order of currentTask: 0 coins, 1 dishes, 2
        // thumbs up. For task 1 with 14 of 20 dishes the two texts become "14" and "/20". The
        // range check below keeps the index inside the arrays.
        const int progress[] = {gm->currentCoins, gm->serveDishes, gm->thumbsUp};
        const int target[] = {gm->targetLCoins, gm->targetLDishes, gm->targetLThumbsUp};
        if (gm->currentTask >= 0 && gm->currentTask <= 2) {
            setText(targetTextForLevelFail[0], std::to_string(progress[gm->currentTask]));
            setText(targetTextForLevelFail[1], "/" + std::to_string(target[gm->currentTask]));
        }
    }
    counters();
    if (eco && gm) eco->SET_GET_TOTAL_COINS_OF_GAME(gm->_coinsEarned);
    if (levelFailDialogue) openPanel(*levelFailDialogue, true);
    callAd(AdsUtility::kPlacementFailure);
    // Hides the object two levels above the coin text, so this depends on the scene hierarchy:
    // wrapping the text in another parent would hide a different object.
    if (gm && gm->textForCoins)
        if (auto* p = gm->textForCoins->gameObject().parent())
            if (auto* bar = p->parent()) bar->setActive(false);
    AdsUtility::showBanner(AdsUtility::kPlacementGameplay, MyBannerViewEnum::Standard);
    isFailed = true;
    if (gm) {
        gm->showGems();
        gm->showCoins();
    }
}

// ---------------------------------------------------------------- the end of a bonus level

void GameComplete::levelOver() {
    achievementManager::SaveHold documentAfterwards;
    eng::Prefs::Transaction outcome(eng::prefs());
    GameManager* gm = gameManager.get();
    addCoinsInLeaderBoard();
    // A bonus end is logged through the fail event, with a fixed name for the level and gpNumber
    // in place of the stage.
    CustomAnalytics::logLevelFailed("bonus_level_", std::to_string(gm ? gm->gpNumber : 0));
    const int coins = gm ? gm->currentCoins : 0;
    setText(watchVideoText[1], videoLabel(coins, false));
    setText(watchVideoTextForLevelOver, videoLabel(coins, false));
    setSideRuleIcon();
    if (auto* s = sound()) {
        s->stopMusic();
        s->levelFailSound(1);
    }
    if (gm) {
        setText(levelText[1], LocalizationManager::lookup("Level") + " " + levelLine());
        setText(levelTextForLevelOver, LocalizationManager::lookup("Level") + " " + levelLine());
        const int progress[] = {gm->currentCoins, gm->serveDishes, gm->thumbsUp};
        if (gm->currentTask >= 0 && gm->currentTask <= 2)
            setText(targetCoinsTextForLevelover, std::to_string(progress[gm->currentTask]));
    }
    if (eng::prefs().getInt(GC::bunusLevelCheck, 0) == 1) {
        // Integer division keeps only full thousands: 3700 coins give number 3 and 15 gems. Below
        // 1000, or when the bonus flag is not 1, gems keeps its earlier value, initially 0, and
        // nothing is paid.
        number = coins / 1000;
        if (coins >= 1000) {
            gems = number * 5;
            if (auto* eco = ItemsEconomy::instance()) eco->SET_GET_TOTAL_GEMS_OF_GAME(gems);
        }
    }
    callAd(AdsUtility::kPlacementFailure);
    if (gm && gm->textForCoins)
        if (auto* p = gm->textForCoins->gameObject().parent())
            if (auto* bar = p->parent()) bar->setActive(false);
    AdsUtility::showBanner(AdsUtility::kPlacementGameplay, MyBannerViewEnum::Standard);
    // A bonus end does not count as a fail for the trigger events, so the ad callbacks will not
    // log the failed one.
    isFailed = false;
    setText(targetGemsTextForLevelover, std::to_string(gems));
    if (levelOverDialogue) openPanel(*levelOverDialogue, true);
    if (gm) {
        gm->showGems();
        gm->showCoins();
    }
}

// ---------------------------------------------------------------- counters

void GameComplete::counters() {
    // Run by wins and fails but not by levelOver, so what is served or trashed in a bonus level
    // does not enter these totals.
    ItemsTrashedCounterAcheivement();
    CustomerServedCounterAchievment();
    ServedDishesCounterAchievement();
    ServedDrinksCounterAchievement();
}

void GameComplete::ItemsTrashedCounterAcheivement() {
    GameManager* gm = gameManager.get();
    if (!gm) return;
    if (auto* am = achievementManager::instance()) {
        am->data.statistics.items_trashed = addInt(am->data.statistics.items_trashed, gm->_trashedCount);
        am->saveData();
    }
    // Daily tasks receive this level's count, not the lifetime total; the other three counters
    // follow the same rule.
    if (auto* tasks = DailyTaskManager::instance()) tasks->TrashDishes(gm->_trashedCount);
}

void GameComplete::CustomerServedCounterAchievment() {
    GameManager* gm = gameManager.get();
    if (!gm) return;
    if (auto* am = achievementManager::instance()) {
        // A reference into the achievement data, so the assignment below updates the stored
        // statistic and advanceByTotal sees the new total.
        auto& total = am->data.statistics.customer_served;
        total = addInt(total, gm->_customerServed);
        am->saveData();
        am->completeRow(0);  // any regular level end completes row 0
        advanceByTotal(3, total, kCustomerBands);
    }
    if (auto* tasks = DailyTaskManager::instance()) tasks->CustomerServed(gm->_customerServed);
}

void GameComplete::ServedDishesCounterAchievement() {
    GameManager* gm = gameManager.get();
    if (!gm) return;
    // Dish and drink totals live in the preferences, unlike the trash and customer totals in the
    // achievement document. The caller's transaction therefore covers them.
    const int total = addInt(eng::prefs().getInt(GC::dishServingCounterForAchive, 0), gm->_dishesServed);
    eng::prefs().setInt(GC::dishServingCounterForAchive, total);
    advanceByTotal(4, total, kDishBands);
    if (auto* tasks = DailyTaskManager::instance()) tasks->ServeDishes(gm->_dishesServed);
}

void GameComplete::ServedDrinksCounterAchievement() {
    GameManager* gm = gameManager.get();
    if (!gm) return;
    const int total = addInt(eng::prefs().getInt(GC::drinkServingCounterForAchive, 0), gm->_drinksServed);
    eng::prefs().setInt(GC::drinkServingCounterForAchive, total);
    advanceByTotal(5, total, kDrinkBands);
    if (auto* tasks = DailyTaskManager::instance()) tasks->ServeDrinks(gm->_drinksServed);
}

void GameComplete::addCoinsInLeaderBoard() {
    if (GoogleGameCenter::isSignedIn() && gameManager)
        GoogleGameCenter::SubmitScore(GC::coinsLeaderBoard, gameManager->currentCoins);
}

// When an ad is due, the trigger events are left to OnAdClosed or OnAdFailedToShow. When none is
// due, those have nothing to answer, so the events are logged here at once.
void GameComplete::callAd(int placement) {
    if (RemoteValues::isDealayCompleteForAds()) {
        AdsUtility::showAd(placement);
        return;
    }
    if (isCompleted) CustomAnalytics::logDesignEvent(GC::DeepLink_LevelComplete_Trigger);
    if (isFailed) CustomAnalytics::logDesignEvent(GC::DeepLink_LevelFailed_Trigger);
}

void GameComplete::OnAdFailedToShow() {
    eng::debugLog("GameComplete: ad failed to show");
    if (isCompleted) CustomAnalytics::logDesignEvent(GC::DeepLink_LevelComplete_Trigger);
    if (isFailed) CustomAnalytics::logDesignEvent(GC::DeepLink_LevelFailed_Trigger);
}

void GameComplete::OnAdClosed() {
    eng::debugLog("GameComplete: ad closed");
    if (isCompleted) CustomAnalytics::logDesignEvent(GC::DeepLink_LevelComplete_Trigger);
    if (isFailed) CustomAnalytics::logDesignEvent(GC::DeepLink_LevelFailed_Trigger);
}

// ---------------------------------------------------------------- rewarded video

void GameComplete::clickOnWatch() {
    // Set before the video is requested, because RewardedVideoComplete pays only if this marker
    // names the results screen.
    GC::checkForWatchVideo = std::string(GC::gameCompleteCheck);
    AdsUtility::showRewardedVideo(this);
    CustomAnalytics::logDesignEvent("rewarded_ad_shown_coins_gameplay");
}

void GameComplete::calickOnSkipLevelWatchVedio() {
    CustomAnalytics::logDesignEvent("rewardedAd_levelskip_" + std::to_string(gameManager ? gameManager->levelNumber : 0));
    if (auto* s = sound()) s->buttonSound(1);
    AdsUtility::showRewardedVideo(this);
}

void GameComplete::RewardedVideoComplete() {
    if (GC::checkForWatchVideo != GC::gameCompleteCheck || videoPaid_) return;
    // Raised before anything is paid, so a repeated completion call returns at the check above.
    videoPaid_ = true;
    const int reward = videoReward(gameManager ? gameManager->currentCoins : 0);
    startRoutine(countRewardOfWatchVideo(reward));
    // The full reward is credited at once and does not wait for the animation. It comes on top of
    // the level's own coins: 300 earned and a watched video add a further 600.
    if (auto* eco = ItemsEconomy::instance()) eco->SET_GET_TOTAL_COINS_OF_GAME(reward);
    mOfferService::sendConversion({{"coins", reward}, {"RewardedVideo", -1}}, "levelComplete");
    if (gameManager) gameManager->showCoins();
    if (auto* s = sound()) s->coinsCountSound(1);
    // Switches off the parent of each label, not just the text, so the whole video offer
    // disappears once it has been used.
    for (auto& t : watchVideoText)
        if (t && t->gameObject().parent()) t->gameObject().parent()->setActive(false);
    if (watchVideoTextForLevelOver && watchVideoTextForLevelOver->gameObject().parent())
        watchVideoTextForLevelOver->gameObject().parent()->setActive(false);
    for (auto& t : videoRewardTexts) setText(t, "+" + std::to_string(reward) + " " + LocalizationManager::lookup("coins"));
}

// Same rolling effect as countTotalCoins, but it ends on the reward alone, not on the level's
// coins plus the reward.
eng::Routine GameComplete::countRewardOfWatchVideo(int reward) {
    float counter = 1;
    popRow(combinationOfReward[0]);
    co_await eng::wait(0.2);
    settleRow(combinationOfReward[0]);
    for (;;) {
        if (auto* s = sound()) s->coinsCountSound(0.5f);
        setText(totalCoinsText, std::to_string(reward > 0 ? eng::random().range(0, reward) : 0));
        counter -= 0.05f;
        if (counter <= 0) break;
        co_await eng::wait(0.1);
    }
    setText(totalCoinsText, std::to_string(reward));
    if (auto* s = sound()) s->coinsAddSound(1);
}

// ---------------------------------------------------------------- leaving

void GameComplete::commonThings() {
    // Undoes the freeze made by openPanel or stopGame. Time scale and paused tweens are global, so
    // they must be restored before Load waits and changes the scene. Repeating it is harmless.
    eng::setTimeScale(1);
    eng::tween::playAll();
    if (auto* s = sound()) s->buttonSound(1);
}

void GameComplete::clickOnReplay() {
    if (leaving_) return;
    eng::setTimeScale(1);
    eng::tween::playAll();
    if (gameManager) {
        // Two flags are needed for a replay: one for the map and one for the target screen on top
        // of it. clickOnNext sets only the map flag.
        eng::prefs().setInt(GC::shouldTargetScreenOn, 1);
        eng::prefs().setInt(GC::shouldLevelScreenActive, 1);
    }
    leave();
}

void GameComplete::clickOnHome() {
    if (leaving_) return;
    eng::setTimeScale(1);
    eng::tween::playAll();
    // Written as 0 explicitly, since an earlier next or replay may have left a 1 that would lead
    // to the map.
    eng::prefs().setInt(GC::shouldLevelScreenActive, 0);
    callAd(AdsUtility::kPlacementMainMenu);
    leave();
}

void GameComplete::clickOnNext() {
    if (leaving_) return;
    eng::setTimeScale(1);
    eng::tween::playAll();
    eng::prefs().setInt(GC::shouldLevelScreenActive, 1);
    leave();
}

// Does not test leaving_ itself; the three buttons check it first, before they write flags or ask
// for an ad. A new exit must do the same.
void GameComplete::leave() {
    // One way out: a second button pressed while the menu loads changes nothing.
    leaving_ = true;
    commonThings();
    startRoutine(Load());
}

eng::Routine GameComplete::Load() {
    if (gameManager && gameManager->uiManager && gameManager->uiManager->loading)
        gameManager->uiManager->loading->setActive(true);
    // Suspends once after the loading screen is switched on, giving it a chance to be drawn before
    // the scene change begins.
    co_await eng::wait(0);
    if (gameManager)
        gameManager->changeScene(0);
    else
        eng::world().loadScene("Main Menu");
}

void GameComplete::openSocialPage() {
    if (auto* s = sound()) s->buttonSound(1);
    AdsUtility::openUrl(socialPage);
}

// Applies the same freeze as openPanel after a delay. It stays in force until commonThings or one
// of the exit buttons lifts it.
eng::Routine GameComplete::stopGame(float seconds) {
    co_await eng::wait(seconds);
    eng::setTimeScale(0);
    eng::tween::pauseAll();
}
