#pragma once
#include <array>

// The kitchen's design-time tuning: every price and timer the economy store holds, its
// stored key (a GameConstants member) and its default. The default only counts until an
// upgrade first writes the key.
//
// How the numbers were chosen:
// - Prices grow with the restaurant (0: burgers and fish, 1: shashlik and rice, 2 and 3:
//   Indian kitchens, 4: Dubai, 5: Thailand), as the upgrades there cost more. A main item
//   pays 10 to 19, a side or sauce 2 to 5, a drink or dessert 6 to 12, so a first-tier dish
//   earns about 10 + 4 per restaurant, the figure the level table sizes its coin targets by.
// - Cooking takes 4 to 6 s. A stove upgrade step cuts 1 s and the item sells two steps, so
//   even the fastest stove still cooks for 2 s, never an instant.
// - Cooked food waits 9 s before it burns in the first two restaurants and 8 s later on, a
//   few seconds longer than it cooked. Each upgrade step adds 3 s.
// - A machine needs 4 to 7 s a batch and loses 1 s per step over two steps, so it never
//   drops below 3 s; the ice-cream machine starts at 10 s because its three steps take 2 s
//   each. The fryer is not upgraded.
//
// X(property, GameConstants key, design-time field, default, kind)
#define SK_ECONOMY_TUNING(X) \
    /* Prices, coins per served item or add-on. */ \
    X(PRICE_OF_BBQ_SAUCE, priceOfBBQSauce, priceOfBBQ_Sauce, 3, Price) \
    X(PRICE_OF_BHAJI, priceOfBhaji, priceOfBhaji, 8, Price) \
    X(PRICE_OF_CAKE, priceOfCake, priceOfCake, 8, Price) \
    X(PRICE_OF_CHINIES_RICE, priceOfChiniesRice, priceOfChiniesRice, 12, Price) \
    X(PRICE_OF_CHINIES_RICE_SALAD, priceOfChinies_Rice_Salad, priceOfChinies_Rice_Salad, 4, Price) \
    X(PRICE_OF_CHINIES_RICE_SAUCE, priceOfChinies_Rice_Sauce, priceOfChinies_Rice_Sauce, 3, Price) \
    X(PRICE_OF_COFFEE, priceOfCoffee, priceOfCoffee, 10, Price) \
    X(PRICE_OF_COLD_DRINK, priceOfColdDrink, priceOfColdDrink, 6, Price) \
    X(PRICE_OF_DOSA, priceOfDosa, priceOfDosa, 14, Price) \
    X(PRICE_OF_DOSA_SALAD, priceOfDosaSalad, priceOfDosaSalad, 4, Price) \
    X(PRICE_OF_DOSA_SAUCE, priceOfDosaSauce, priceOfDosaSauce, 3, Price) \
    X(PRICE_OF_FISH, priceOfSausages, priceOfFish, 10, Price) \
    X(PRICE_OF_FRIES, priceOfFries, priceOfFries, 6, Price) \
    X(PRICE_OF_GOL_GAPPY, priceOfGolGappy, priceOfGolGappy, 9, Price) \
    X(PRICE_OF_GULAB_JAMAN, priceOfGulabJaman, priceOfGulabJaman, 10, Price) \
    X(PRICE_OF_HOT_DOG, priceOfHotDog, priceOfHotDog, 12, Price) \
    X(PRICE_OF_HUMMUS, priceOfHummus, priceOfHummus, 11, Price) \
    X(PRICE_OF_JALAIBI, priceOfJalaibi, priceOfJalaibi, 10, Price) \
    X(PRICE_OF_JUICE_SUGER_CANE, priceOfJuiceSugerCane, priceOfJuiceSugerCane, 9, Price) \
    X(PRICE_OF_KABAB, priceOfKabab, priceOfKabab, 16, Price) \
    X(PRICE_OF_KHEER, priceOfKheer, priceOfKheer, 10, Price) \
    X(PRICE_OF_KITCHUP, priceOfKitchup, priceOfKitchup, 2, Price) \
    X(PRICE_OF_LASSI_GLASS, priceOfLassiGlass, priceOfLassiGlass, 8, Price) \
    X(PRICE_OF_MANDI_MEAT, priceOfMandiMeat, priceOfMandiMeat, 18, Price) \
    X(PRICE_OF_MANDI_RICE, priceOfMandiRice, priceOfMandiRice, 16, Price) \
    X(PRICE_OF_MANDI_SALAD, priceOfMandiSalad, priceOfMandiSalad, 5, Price) \
    X(PRICE_OF_MANDI_SAUCE, priceOfMandiSouce, priceOfMandiSouce, 4, Price) \
    X(PRICE_OF_NAN, priceOfNan, priceOfNan, 9, Price) \
    X(PRICE_OF_NOODLES_HERBS, priceOfNoodlesHerb, priceOfNoodlesHerbs, 5, Price) \
    X(PRICE_OF_ONION_MIX_SALAD, priceOfOnion_Mix_Salad, priceOfOnion_Mix_Salad, 3, Price) \
    X(PRICE_OF_PATTY, priceOfPatty, priceOfPatty, 10, Price) \
    X(PRICE_OF_PATTY_BUN, priceOfPattyBun, priceOfPattyBun, 4, Price) \
    X(PRICE_OF_PIE, priceOfPie, priceOfPie, 9, Price) \
    X(PRICE_OF_POORI, priceOfPoori, priceOfPoori, 13, Price) \
    X(PRICE_OF_POORI_SALAD, priceOfPooriSalad, priceOfPooriSalad, 4, Price) \
    X(PRICE_OF_POORI_SAUCE, priceOfPooriSauce, priceOfPooriSauce, 3, Price) \
    X(PRICE_OF_PRATHA, priceOfPratha, priceOfPratha, 15, Price) \
    X(PRICE_OF_PRATHA_SALAD, priceOfPrathaSalad, priceOfPrathaSalad, 5, Price) \
    X(PRICE_OF_PRATHA_SAUCE, priceOfPrathaSauce, priceOfPrathaSauce, 4, Price) \
    X(PRICE_OF_SAUCE, priceOfSauce, priceOfSauce, 2, Price) \
    X(PRICE_OF_SHASHLIK, priceOfShashlik, priceOfShashlik, 12, Price) \
    X(PRICE_OF_SHAWARMA_BREAD, priceOfShawarmaBread, priceOfShawarmaBread, 15, Price) \
    X(PRICE_OF_SHAWARMA_FRIES, priceOfShawarmaFries, priceOfShawarmaFries, 6, Price) \
    X(PRICE_OF_SHAWARMA_MEAT, priceOfShawarmaMeat, priceOfShawarmaMeat, 18, Price) \
    X(PRICE_OF_SHAWARMA_SAUCE, priceOfShawarmaRedSouce, priceOfShawarmaRedSouce, 4, Price) \
    X(PRICE_OF_SKEWER_MEAT, priceOfSkewerMeat, priceOfSkewerMeat, 19, Price) \
    X(PRICE_OF_SKEWER_NOODLES, priceOfSkewerNoodles, priceOfSkewerNoodles, 17, Price) \
    X(PRICE_OF_SKEWER_SAUCE, priceOfNoodlesRedSouce, priceOfNoodlesRedSouce, 4, Price) \
    X(PRICE_OF_SODA_COLD_DRINK, priceOfSodaColdDrink, priceOfSodaColdDrink, 7, Price) \
    X(PRICE_OF_SWEET_STRAWBERRY, priceOfSweetStrawberry, priceOfSweetStrawberry, 12, Price) \
    X(PRICE_OF_TEMPORA_BROKELY, priceOfTemporaBrokely, priceOfTemporaBrokely, 5, Price) \
    X(PRICE_OF_TEMPORA_MEAT, priceOfTemporaMeat, priceOfTemporaMeat, 19, Price) \
    X(PRICE_OF_TEMPORA_RICE, priceOfTemporaRice, priceOfTemporaRice, 17, Price) \
    X(PRICE_OF_TEMPORA_SAUCE, priceOfTemporaSouce, priceOfTemporaSouce, 4, Price) \
    X(PRICE_OF_THAI_JUICE, priceOfThaiJuice, priceOfThaiJuice, 11, Price) \
    X(PRICE_OF_VEGITABLE_LETTUCE_SALAD, priceOfVegitable_LEmon_Salad, priceOfVegitable_Lettuce_Salad, 3, Price) \
    X(PRICE_OF_VEGITABLE_TOMATO_SALAD, priceOfVegitable_Tomato_Salad, priceOfVegitable_Salad_Tomato, 3, Price) \
    /* Cooking times, seconds on the stove. */ \
    X(TIMER_OF_COOKING_BHAJI_STOVE, timerOfCookingBhajiStove, timerOfCookingBhajiStove, 5, Cooking) \
    X(TIMER_OF_COOKING_CHINIES_RICE_STOVE, timerOfCookingChiniesRiceStove, timerOfCookingChiniesRiceStove, 5, Cooking) \
    X(TIMER_OF_COOKING_DOSA_STOVE, timerOfCookingDosaStove, timerOfCookingDosaStove, 5, Cooking) \
    X(TIMER_OF_COOKING_FISH_STOVE, timerOfCookingFishStove, timerOfCookingFishStove, 4, Cooking) \
    X(TIMER_OF_COOKING_JALAIBI_STOVE, timerOfCookingJalaibiStove, timerOfCookingJalaibiStove, 6, Cooking) \
    X(TIMER_OF_COOKING_KABAB_STOVE, timerOfCookingKababStove, timerOfCookingKababStove, 6, Cooking) \
    X(TIMER_OF_COOKING_MANDI_MEAT_STOVE, timerOfCookingMandiMeatStove, timerOfCookingMandiMeatStove, 6, Cooking) \
    X(TIMER_OF_COOKING_PATTY_STOVE, timerOfCookingPattyStove, timerOfCookingPattyStove, 4, Cooking) \
    X(TIMER_OF_COOKING_POORI_STOVE, timerOfCookingPooriStove, timerOfCookingPooriStove, 5, Cooking) \
    X(TIMER_OF_COOKING_PRATHA_STOVE, timerOfCookingPrathaStove, timerOfCookingPrathaStove, 6, Cooking) \
    X(TIMER_OF_COOKING_RICE_STOVE, timerOfCookingMandiRiceCookerStove, timerOfCookingMandiRiceCookerStove, 6, Cooking) \
    X(TIMER_OF_COOKING_SHASHLIK_STOVE, timerOfCookingShashlikStove, timerOfCookingShashlikStove, 5, Cooking) \
    X(TIMER_OF_COOKING_SHAWARMA_MEAT_STOVE, timerOfCookingShawarmaMeatStove, timerOfCookingShawarmaMeatStove, 6, Cooking) \
    X(TIMER_OF_COOKING_SHAWARMA_STOVE, timerOfCookingShawarmaStove, timerOfCookingShawarmaStove, 6, Cooking) \
    X(TIMER_OF_COOKING_SKEWER_MEAT_STOVE, timerOfCookingSkewerMeatStove, timerOfCookingSkewerMeatStove, 6, Cooking) \
    X(TIMER_OF_COOKING_SKEWER_NOODLES_STOVE, timerOfCookingNoodleStove, timerOfCookingNoodlesStove, 6, Cooking) \
    X(TIMER_OF_COOKING_TEMPORA_MEAT_STOVE, timerOfCookingTemporaMeatStove, timerOfCookingTemporaMeatStove, 6, Cooking) \
    X(TIMER_OF_COOKING_TEMPORA_RICE_STOVE, timerOfCookingTemporaRiceCookerStove, timerOfCookingTemporaRiceCookerStove, 6, Cooking) \
    /* Burning times, seconds a cooked item waits before it burns. */ \
    X(TIMER_OF_BURNIG_RICE_STOVE, timerOfBurningMandiRiceCookerStove, timerOfBurningMandiRiceCookerStove, 8, Burning) \
    X(TIMER_OF_BURNIG_TEMPORA_RICE_STOVE, timerOfBurningTemporaRiceCookerStove, timerOfBurningTemporaRiceCookerStove, 8, Burning) \
    X(TIMER_OF_BURNING_BHAJI_STOVE, timerOfBurningBhajiStove, timerOfBurningbhajiStove, 8, Burning) \
    X(TIMER_OF_BURNING_CHINIES_RICE_STOVE, timerOfBurningChiniesRiceStove, timerOfBurningChiniesRiceStove, 9, Burning) \
    X(TIMER_OF_BURNING_DOSA_STOVE, timerOfBurningDosaStove, timerOfBurningDosaStove, 8, Burning) \
    X(TIMER_OF_BURNING_FISH_STOVE, timerOfBurningFishStove, timerOfBurningFishStove, 9, Burning) \
    X(TIMER_OF_BURNING_JALAIBI_STOVE, timerOfBurningJalaibiStove, timerOfBurningJalaibiStove, 8, Burning) \
    X(TIMER_OF_BURNING_KABAB_STOVE, timerOfBurningKababStove, timerOfBurningKababStove, 8, Burning) \
    X(TIMER_OF_BURNING_MANDI_MEAT_STOVE, timerOfBurningMandiMeatStove, timerOfBurningMandiMeatStove, 8, Burning) \
    X(TIMER_OF_BURNING_PATTY_STOVE, timerOfBurningPattyStove, timerOfBurningPattyStove, 9, Burning) \
    X(TIMER_OF_BURNING_POORI_STOVE, timerOfBurningPooriStove, timerOfBurningPooriStove, 8, Burning) \
    X(TIMER_OF_BURNING_PRATHA_STOVE, timerOfBurningPrathaStove, timerOfBurningPrathaStove, 8, Burning) \
    X(TIMER_OF_BURNING_SHASHLIK_STOVE, timerOfBurningShashlikStove, timerOfBurningShashlikStove, 9, Burning) \
    X(TIMER_OF_BURNING_SHAWARMA_MEAT_STOVE, timerOfBurningShawarmaMeatStove, timerOfBurningShawarmaMeatStove, 8, Burning) \
    X(TIMER_OF_BURNING_SHAWARMA_STOVE, timerOfBurningShawarmaStove, timerOfBurningShawarmaStove, 8, Burning) \
    X(TIMER_OF_BURNING_SKEWER_MEAT_STOVE, timerOfBurningSkewerMeatStove, timerOfBurningSkewerMeatStove, 8, Burning) \
    X(TIMER_OF_BURNING_SKEWER_NOODLES_STOVE, timerOfBurningNoodleStove, timerOfBurningNoodlesStove, 8, Burning) \
    X(TIMER_OF_BURNING_TEMPORA_MEAT_STOVE, timerOfBurningTemporaMeatStove, timerOfBurningTemporaMeatStove, 8, Burning) \
    /* Machine times, seconds per batch. */ \
    X(TIMER_OF_CAKE_MAKING, timerOfCakeMaking, timerOfCakeMaking, 5, Machine) \
    X(TIMER_OF_CHATTI_LASSI, timerOfChattiLasi, timerOfChattiLasi, 6, Machine) \
    X(TIMER_OF_COFFEE_MACHINE, timerOfCoffeeMachine, timerOfCoffeeMachine, 6, Machine) \
    X(TIMER_OF_FRYER, timerOfFryer, timerOfFryer, 4, Machine) \
    X(TIMER_OF_GOL_GAPPY_MAKING, timerOfGolGappyMaking, timerOfgolGappyMaking, 6, Machine) \
    X(TIMER_OF_HUMMUS, timerOfHummusMachine, timerOfHummusMachine, 7, Machine) \
    X(TIMER_OF_ICE_CREAM, timerOfIceCream, timerOfIceCream, 10, Machine) \
    X(TIMER_OF_JUICER, timerOfJuicer, timerOfJuicer, 5, Machine) \
    X(TIMER_OF_JUICE_SUGER_CANE_MACHINE, timerOfSugerCaneMachine, timerOfSugerCaneMachine, 6, Machine) \
    X(TIMER_OF_PIE_MAKING, timerOfPieMaking, timerOfPieMaking, 6, Machine) \
    X(TIMER_OF_SODA_MACHINE, timerOfSOdaMachine, timerOfSodaMachine, 5, Machine) \
    X(TIMER_OF_SWEET_STRAWBERRY, timerOfSweetStrawberryMachine, timerOfSweetStrawberryMachine, 7, Machine) \
    X(TIMER_OF_TANDOOR, timerOfTandoor, timerOfTandoor, 7, Machine) \
    X(TIMER_OF_THAI_JUICE_MACHINE, timerOfThaiJuiceMachine, timerOfThaiJuiceMachine, 6, Machine)

// What a stored price or timer may hold. The store can be edited by hand, so a value outside
// these bounds is read as the design default: no dish pays more than a few dozen coins even
// after every upgrade, and no timer runs for minutes or for no time at all.
inline constexpr int kMinStoredPrice = 0, kMaxStoredPrice = 1000;
inline constexpr int kMinStoredSeconds = 1, kMaxStoredSeconds = 600;

// The stock an empty cupcake tray refills to at level start, by the cupcake steps bought
// (none, 1, 2, 3).
inline constexpr std::array<int, 4> kCupCakeRefillByStep{5, 15, 23, 30};
