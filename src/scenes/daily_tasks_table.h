#pragma once
// The daily-task table: one set of three tasks per day, used in order from the first day and
// drawn at random once the table runs out. The first days ask only for what the first
// restaurant allows (no drinks there; boosts open at level 10).
#include <vector>

#include "frontend/daily_task_manager.h"

namespace daily_tasks {

inline std::vector<TaskPerDay> table() {
    using T = TaskModel::TaskType;
    using R = RewardModel::RewardType;
    using B = RewardModel::BoostType;
    auto task = [](T type, int target, R reward, int amount, B boost = B::NoAngryCustomer) {
        return DailyTask{TaskModel{type, target}, RewardModel{reward, boost, amount}};
    };
    return {
        {task(T::ServeCustomers, 15, R::Coins, 150), task(T::EarnCoins, 500, R::Coins, 200),
         task(T::ServeDishes, 20, R::Gems, 3)},
        {task(T::ServeDishes, 30, R::Coins, 200), task(T::ServeCustomers, 20, R::Gems, 3),
         task(T::UpgradeItems, 1, R::Boost, 1, B::NoBurn)},
        {task(T::EarnCoins, 800, R::Coins, 250), task(T::TrashDishes, 3, R::Coins, 100),
         task(T::ServeCustomers, 30, R::Gems, 5)},
        {task(T::ServeCustomers, 25, R::Boost, 1, B::IntantCook), task(T::ServeDishes, 40, R::Coins, 300),
         task(T::UpgradeItems, 2, R::Gems, 4)},
        {task(T::EarnCoins, 1200, R::Gems, 5), task(T::ServeCustomers, 35, R::Coins, 300),
         task(T::TrashDishes, 5, R::Boost, 1, B::DoubleCoins)},
        {task(T::UseBoosts, 1, R::Coins, 250), task(T::ServeDishes, 45, R::Gems, 5),
         task(T::EarnCoins, 1500, R::Boost, 1, B::NoAngryCustomer)},
        {task(T::ServeCustomers, 40, R::Coins, 400), task(T::UpgradeItems, 2, R::Coins, 300),
         task(T::UseBoosts, 2, R::Gems, 6)},
        {task(T::ServeDrinks, 10, R::Coins, 300), task(T::ServeDishes, 50, R::Boost, 1, B::NoBurn),
         task(T::EarnCoins, 2000, R::Gems, 8)},
        {task(T::EarnCoins, 2500, R::Coins, 500), task(T::ServeDrinks, 15, R::Gems, 6),
         task(T::UseBoosts, 3, R::Boost, 1, B::IntantCook)},
        {task(T::ServeCustomers, 50, R::Gems, 10), task(T::TrashDishes, 4, R::Coins, 200),
         task(T::ServeDishes, 60, R::Boost, 1, B::DoubleCoins)},
    };
}

}  // namespace daily_tasks
