#include "frontend/daily_task_ui.h"

#include <algorithm>

#include "core/items_economy.h"
#include "frontend/daily_task_manager.h"
#include "frontend/main_menu_ui.h"
#include "frontend/menu_hooks.h"
#include "platform/tween.h"

namespace {
void show(const eng::Ref<eng::GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

// Pays a row's reward into the wallet: coins or gems by amount, a boost one at a time.
void pay(const RewardModel& r) {
    auto* eco = ItemsEconomy::instance();
    if (!eco) return;
    using RT = RewardModel::RewardType;
    using BT = RewardModel::BoostType;
    switch (r._rType) {
        case RT::Coins: eco->SET_GET_TOTAL_COINS_OF_GAME(r._quantity); return;
        case RT::Gems: eco->SET_GET_TOTAL_GEMS_OF_GAME(r._quantity); return;
        case RT::Boost: break;
    }
    switch (r._bType) {
        case BT::NoAngryCustomer: eco->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(1); break;
        case BT::IntantCook: eco->SET_GET_TOTAL_BOOST_INSTANT_COOK(1); break;
        case BT::NoBurn: eco->SET_GET_TOTAL_BOOST_NO_BURN(1); break;
        case BT::DoubleCoins: eco->SET_GET_TOTAL_BOOST_DOUBLE_COINS(1); break;
    }
}
}  // namespace

void DailyTaskUI::SetTaskUI(int progress, int total, const std::string& description, int rewardQuantity,
                            bool isCompleted, bool isCollected, int rewardType) {
    if (_rewardValueText) _rewardValueText->text = std::to_string(rewardQuantity);
    if (_rewardImage) {
        _rewardImage->sprite = rewardType == 4   ? _gems
                               : rewardType == 5 ? _coins
                                                 : _boosts[static_cast<size_t>(std::clamp(rewardType, 0, 3))];
        _rewardImage->setNativeSize();
    }
    if (_descriptionText && _descriptionText->text.empty()) _descriptionText->text = description;
    const int shown = std::min(progress, total);
    if (_progressBar) _progressBar->fillAmount = total > 0 ? std::clamp(static_cast<float>(shown) / total, 0.f, 1.f) : 1.f;
    if (_progressText) _progressText->text = std::to_string(shown) + " / " + std::to_string(total);
    show(rewardTextObj, !isCompleted);
    show(_collectButton, isCompleted && !isCollected);
    show(_tickImage, isCompleted && isCollected);
}

void DailyTaskUI::CollectReward(int taskNo) {
    auto* manager = DailyTaskManager::instance();
    const DailyTask* task = manager ? manager->todaysTask(taskNo) : nullptr;
    if (!task) return;
    const DailyTask collected = *task;
    // However often the button is tapped, and whichever row shares the task type, it pays once.
    if (!manager->markCollected(collected)) return;
    hooks::play(hooks::Sfx::Button);
    hooks::play(hooks::Sfx::ItemUnlock);
    show(_tickImage, true);
    show(_collectButton, false);
    show(rewardTextObj, false);
    // Paid now, not when the icon lands: leaving the menu during the flight must not lose it.
    pay(collected._rewardModel);

    const bool toCoins = collected._rewardModel._rType == RewardModel::RewardType::Coins;
    const eng::Ref<eng::GameObject>& target = toCoins ? _coinPos : _gemPos;
    eng::Ref<MainMenuUI> ui = mainMenuUI;
    auto refresh = [ui] {
        hooks::play(hooks::Sfx::CoinsAdd);
        if (ui) {
            ui->showCoins();
            ui->showGems();
        }
    };
    if (!_rewardImage || !target) {
        refresh();
        manager->SettingTasksUI();
        return;
    }
    // The flying icon goes last under the page so it is drawn above every row.
    eng::GameObject* page = gameObject().parent() ? gameObject().parent() : &gameObject();
    auto& icon = page->addChild("FlyingReward");
    icon.addComponent<eng::Image>(_rewardImage->sprite).setNativeSize();
    icon.setPosition(_rewardImage->gameObject().position());
    eng::Ref<eng::GameObject> iconRef(&icon);
    eng::tween::move(icon, target->position(), 1.f).onComplete([iconRef, refresh] {
        refresh();
        if (iconRef) eng::destroy(iconRef.get());
    });
    // A second row of the same type shows its tick at once.
    manager->SettingTasksUI();
}
