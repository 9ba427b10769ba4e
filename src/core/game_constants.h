/*
 * Gathers in one struct the texts and numbers that several parts of the game must agree on, from
 * preference keys and store ids to hint texts and animator states. Nearly all of it is
 * compile-time constant; the shared mutable state is the language number and the word naming who
 * asked for the rewarded video. A caller that needs a composed name passes a base and its parts to
 * key, which copies the base and lets appendPart add the parts in order. Saved progress is found
 * again by the exact characters of its key, so changing a literal or the order of parts cuts
 * existing players off from their data.
 */
#pragma once
// The names under which the game keeps its progress in the preference store, and the fixed
// texts several parts of the game share. Keys are used as they stand or followed directly,
// with no separator, by a number, another key or a word: key(levelNumber, 12) is
// "LevelNumber12". Odd spellings are part of the stored data; never correct them.
#include <array>
#include <string>
#include <string_view>
#include <type_traits>

// The data members are static, so no object is needed. The constexpr ones are implicitly inline
// and need no definition elsewhere, while the two plain statics do. The arrays are read by
// position, so repeated texts hold their place: tutorialText[2] and tutorialText[5] are both "Tap
// on plate", and removing one would shift every later hint. Valid hint indexes run from 0 to 58,
// and operator[] does not check them. An initializer list shorter than the declared size still
// compiles and leaves empty texts at the end.
struct GameConstants {
    // Side rules by number: 0 none, 1 burning, 2 throwing away, 3 an angry customer.
    static constexpr std::array<std::string_view, 4> sideTargetText = {
        "", "No Item should BURN!", "Don't DISPOSE any item!", "No Customer should get ANGRY!"};
    // A level with a side rule sends this followed by the rule's number to the tutorial.
    static constexpr std::string_view sideTargetTutorial = "UseForSidetutprial";

    // Hint texts, picked by index by the tutorial.
    static constexpr std::array<std::string_view, 59> tutorialText = {
        "Tap on steak",
        "Tap on cooked steak",
        "Tap on plate",
        "Tap on fish",
        "Tap on fried fish",
        "Tap on plate",
        "Tap on cake",
        "Tap on glass",
        "Tap on mix salad",
        "Tap on sauce",
        "Tap on ketchup",
        "Tap on salad",
        "Tap on shashlik.",
        "Tap on cooked shahslik",
        "Tap on plate",
        "Tap on rice",
        "Tap on fried rice",
        "Tap on plate",
        "Tap on pie",
        "Tap on glass",
        "Tap on mix salad",
        "Tap on mix salad",
        "Tap on BBQ Sauce",
        "Tap on Manchurian sauce",
        "Tap on cake",
        "Tap on oven",
        "Tap to Cook",
        "Tap on cooked item",
        "Tap on plate",
        "Tap to Cook",
        "Tap on cooked item",
        "Tap to Cook",
        "Tap on cooked item",
        "Tap on plate",
        "Tap on glass",
        "Tap on side order",
        "Tap on plate",
        "Tap on Salad",
        "Tap on Onion",
        "Tap on plate",
        "Tap on sauce",
        "Tap on sauce",
        "Tap to Cook",
        "Tap on cooked item",
        "Tap to pick",
        "Tap on plate",
        "Tap to Cook",
        "Tap on cooked item",
        "Tap to Cook",
        "Tap on cooked item",
        "Tap on plate",
        "Tap on glass",
        "Tap on side order",
        "Tap on plate",
        "Tap on Sweet",
        "Tap on sauce",
        "Tap on Sweet",
        "Tap on Salad",
        "Tap Here"};

    // The first level of each restaurant; its first job runs the kitchen tutorial.
    static constexpr std::array<int, 6> levelNumberForTutorial = {1, 21, 41, 81, 121, 161};

    // The customer animator's integer parameter and its states.
    static constexpr std::string_view customerState = "Customer State";
    // These numbers are an agreement with the customer animator, which receives them as a plain
    // integer. Renumbering one here without changing the animator's transitions would play the
    // wrong state with no compile error.
    static constexpr int moveAnimCustomer = 0;
    static constexpr int hyAnimCustomer = 1;
    static constexpr int normalAnimCustomer = 2;
    static constexpr int smileAnimCustomer = 3;
    // The numbering is separate from the side rules above, where an angry customer is 3. Here 3 is
    // the smile state, so a rule number must not be passed as an animation state.
    static constexpr int angryAnimCustomer = 4;

    // The language in use, 0 to 6, set by the language selection.
    static int selectedLanguage;
    // Who asked for the rewarded video now playing; each screen pays only for its own word.
    static std::string checkForWatchVideo;
    // This is also the starting value of checkForWatchVideo. Until some screen writes its own
    // word, the variable therefore compares unequal to each of the three words below.
    static constexpr std::string_view checkForRewardedVideo = "CheckForRewardedVideo";
    static constexpr std::string_view shopCheck = "ShopCheck";
    static constexpr std::string_view gameCompleteCheck = "GameComplete";
    // The value ends in a small "check" although the constant's name has a capital C. String
    // comparison is case-sensitive, so use the constant on both the writing and the comparing side
    // instead of retyping the word.
    static constexpr std::string_view mainMenuCheck = "MainMenucheck";

    // Analytics design events: a level failed, a level completed, the app opened.
    static constexpr std::string_view DeepLink_LevelFailed_Trigger = "IT_level_failed";
    // The values of these three constants are plain event names, not links, whatever the constants
    // are called. Reports group by the exact text, so a changed letter starts a new series.
    static constexpr std::string_view DeepLink_LevelComplete_Trigger = "IT_level_complete";
    static constexpr std::string_view DeepLink_openApp_Trigger = "IT_open_app";
    // Analytics names of the shop's packs; the shop sends each followed by one of the suffixes.
    static constexpr std::string_view gameAnalyticsIdRemoveAds = "iApp_removeads";
    // The value is a base and not yet a complete event: key(gameAnalyticsIdSubscription,
    // openedSuffix) gives "iApp_subscription_Opened". These names are for reporting and cannot
    // stand in for the product ids further down, which the store looks up.
    static constexpr std::string_view gameAnalyticsIdSubscription = "iApp_subscription";
    static constexpr std::string_view gameAnalyticsIdMegaOffer = "iApp_megaoffer";
    // In the coin and gem rows, the number in the constant's name repeats at the end of its value.
    // Keep the two equal when adding a row, since a mismatch would count one pack as another
    // without any error.
    static constexpr std::string_view gameAnalyticsIdcoinPackOf500 = "iApp_coins500";
    static constexpr std::string_view gameAnalyticsIdcoinPackOf1000 = "iApp_coins1000";
    static constexpr std::string_view gameAnalyticsIdcoinPackOf1500 = "iApp_coins1500";
    static constexpr std::string_view gameAnalyticsIdcoinPackOf2500 = "iApp_coins2500";
    static constexpr std::string_view gameAnalyticsIdcoinPackOf4000 = "iApp_coins4000";
    static constexpr std::string_view gameAnalyticsIdcoinPackOf6000 = "iApp_coins6000";
    static constexpr std::string_view gameAnalyticsIdgemsPackOf100 = "iApp_gems100";
    static constexpr std::string_view gameAnalyticsIdgemsPackOf500 = "iApp_gems500";
    static constexpr std::string_view gameAnalyticsIdgemsPackOf1000 = "iApp_gems1000";
    static constexpr std::string_view gameAnalyticsIdgemsPackOf1500 = "iApp_gems1500";
    static constexpr std::string_view gameAnalyticsIdgemsPackOf2000 = "iApp_gems2000";
    static constexpr std::string_view gameAnalyticsIdgemsPackOf3000 = "iApp_gems3000";
    // The five offers fall into two kinds with their own numbering. Offers 1 and 2 are coinpack1
    // and coinpack2, then the count restarts, so offers 3, 4 and 5 are boostpack1, boostpack2 and
    // boostpack3. The offer number cannot simply be appended to one base.
    static constexpr std::string_view gameAnalyticsIdofferPack1 = "iApp_coinpack1";
    static constexpr std::string_view gameAnalyticsIdofferPack2 = "iApp_coinpack2";
    static constexpr std::string_view gameAnalyticsIdofferPack3 = "iApp_boostpack1";
    static constexpr std::string_view gameAnalyticsIdofferPack4 = "iApp_boostpack2";
    static constexpr std::string_view gameAnalyticsIdofferPack5 = "iApp_boostpack3";
    // The leading underscore belongs to the suffix because the pack names end without one and key
    // puts nothing between parts. Without it, the text for the 500-coin pack would become
    // "iApp_coins500Opened".
    static constexpr std::string_view openedSuffix = "_Opened";
    static constexpr std::string_view purchasedSuffix = "_Purchased";

    // Store product ids of the shop's packs (store settings, one common prefix).
    static constexpr std::string_view coinPackOf500 = "com.sixkitchens.coins500";
    // A product id has to match the entry set up in the store letter for letter, otherwise the
    // store finds no such product. Ids are also how a finished purchase is recognised, so one
    // already on sale cannot be renamed here alone.
    static constexpr std::string_view coinPackOf1000 = "com.sixkitchens.coins1000";
    static constexpr std::string_view coinPackOf1500 = "com.sixkitchens.coins1500";
    static constexpr std::string_view coinPackOf2500 = "com.sixkitchens.coins2500";
    static constexpr std::string_view coinPackOf4000 = "com.sixkitchens.coins4000";
    static constexpr std::string_view coinPackOf6000 = "com.sixkitchens.coins6000";
    // There are six coin packs and six gem packs, but they do not pair up by position: the second
    // coin pack is 1000 while the second gem pack is 500. Choose a pack by its constant, not by a
    // shared index.
    static constexpr std::string_view gemsPackOf100 = "com.sixkitchens.gems100";
    static constexpr std::string_view gemsPackOf500 = "com.sixkitchens.gems500";
    static constexpr std::string_view gemsPackOf1000 = "com.sixkitchens.gems1000";
    static constexpr std::string_view gemsPackOf1500 = "com.sixkitchens.gems1500";
    static constexpr std::string_view gemsPackOf2000 = "com.sixkitchens.gems2000";
    static constexpr std::string_view gemsPackOf3000 = "com.sixkitchens.gems3000";
    // For the first two offers the store and analytics endings differ: the store says offerpack1
    // where analytics says coinpack1. One text therefore cannot be derived from the other by
    // swapping the beginning.
    static constexpr std::string_view offerPack1 = "com.sixkitchens.offerpack1";
    static constexpr std::string_view offerPack2 = "com.sixkitchens.offerpack2";
    // From here the store ids follow the same shift as the analytics names. The boost pack number
    // is the offer number minus 2, so offerPack3 ends in boostpack1 and offerPack5 in boostpack3.
    static constexpr std::string_view offerPack3 = "com.sixkitchens.boostpack1";
    static constexpr std::string_view offerPack4 = "com.sixkitchens.boostpack2";
    static constexpr std::string_view offerPack5 = "com.sixkitchens.boostpack3";
    // The leading underscore is there because a C++ identifier cannot begin with a digit. The 6
    // and 8 at the end of this id and the next do not continue the boostpack1 to boostpack3 series
    // above, so a loop over consecutive numbers would ask for products that are not listed.
    static constexpr std::string_view _6boostPack = "com.sixkitchens.boostpack6";
    static constexpr std::string_view _8boostPack = "com.sixkitchens.boostpack8";
    static constexpr std::string_view christmasPack = "com.sixkitchens.christmaspack";
    static constexpr std::string_view megaPurchase = "com.sixkitchens.megaoffer";
    // The product id ends in dailyreward, while the analytics name of the subscription is
    // "iApp_subscription". Search for both texts when following this purchase through logs, and do
    // not take the id for that of a separate reward.
    static constexpr std::string_view _subSciptionOffer = "com.sixkitchens.dailyreward";
    // Four constants with similar names serve different purposes: this is the store product,
    // gameAnalyticsIdRemoveAds is a reporting name, and isRemoveAds and adsUtilityRemoveAds are
    // stored keys. All are string_view, so the compiler accepts any of them in place of another.
    static constexpr std::string_view removeAds = "com.sixkitchens.removeads";

    // Games-service ids. The 80,000-coins-spent id doubles as the stored flag of its reward.
    static constexpr std::string_view coinsLeaderBoard = "SKLB0COINSEARNED01";
    // Coins and gems have separate leaderboards, and both ids are the same type of text as the
    // achievement ids below. The compiler cannot tell a leaderboard id from an achievement id, so
    // check which kind a call expects.
    static constexpr std::string_view gemsLeaderBoard = "SKLB0TOTALGEMS0001";
    // Because this text is used both for the service and as a preference key, replacing it has two
    // effects. The service would be asked for a different achievement, and the flag saved under
    // the old text would no longer be found, so the reward would look as if it had not been given.
    static constexpr std::string_view achievment80000CoinsSpent = "SKACH80000COINSSPT";
    static constexpr std::string_view achievmentNewWorldUnlock = "SKACHNEWWORLDOPEN1";
    static constexpr std::string_view achievment500Customers = "SKACH500CUSTOMERS1";
    static constexpr std::string_view achievment500Dishes = "SKACH500DISHES0001";
    static constexpr std::string_view achievment100Drinks = "SKACH100DRINKS0001";
    // The id is kept as text although it consists of digits. Its value is above 4,294,967,295, the
    // largest unsigned 32-bit number, so converting it to a 32-bit integer would lose part of it.
    static constexpr std::string_view app_ID = "561024870093";

    // Wallet and keys. Written only through ItemsEconomy.
    static constexpr std::string_view totalCoins = "TotalCoins";
    // This value begins with a small t, while "TotalCoins" above and "SpentTotalCoins" below begin
    // with capitals. Preference names are matched exactly, so the three amounts stay separate and
    // a retyped key with the wrong case would miss the stored one.
    static constexpr std::string_view totalEarnedCoins = "totalEarnedCoins";
    static constexpr std::string_view SpentTotalCoins = "SpentTotalCoins";
    // The stored text is longer than the constant's name, as it is for energy and cupcakes below.
    // When looking through a saved preference file, search for "TotalGemsOfTheGame" and not for
    // "totalGems".
    static constexpr std::string_view totalGems = "TotalGemsOfTheGame";
    static constexpr std::string_view totalEnergy = "TotalEnergyOfTheGame";
    static constexpr std::string_view totalCupCakes = "TotalCupCakesOfTheGame";
    // The spelling "Resturent" occurs here and again in subLevels, and both must keep it. If this
    // key is followed by a number, that number lands directly after the last letter: key(keyValue,
    // 2) is "KeyValueOfResturent2".
    static constexpr std::string_view keyValue = "KeyValueOfResturent";

    // Boost stock. Written only through ItemsEconomy.
    static constexpr std::string_view totalNumberOFNoBurnBoosts = "TotalNumberOFNoBurnBoosts";
    // In these five stock keys the word OF is in capitals and the first letter of the value is a
    // capital T, while the constant starts with a small one. Copying the constant's name into a
    // preference lookup would therefore read a key that holds nothing.
    static constexpr std::string_view totalNumberOFInstantBoosts = "TotalNumberOFInstantBoosts";
    static constexpr std::string_view totalNumberOFCustomersBoosts = "TotalNumberOFCustomersBoosts";
    static constexpr std::string_view totalNumberOFDoubleCoinsBoosts = "TotalNumberOFDoubleCoinsBoosts";
    // Stock and arming are kept apart: this key belongs to the number of boosts owned, while
    // autoServeCustomers below belongs to the boost armed for the next level. Changing one does
    // not change the other, so code that arms a boost has to deal with both.
    static constexpr std::string_view totalNumberOFAutoServeCustomerBoosts = "TotalNumberOFAutoServeCustomerBoosts";

    // Boosts armed for the next level, first-use hints, power-ups used over the game's life.
    static constexpr std::string_view autoServeCustomers = "autoServeCustomersOn";
    // For several boost flags the constant and its text differ by more than case: this one is
    // stored as "isAutoOnOfStove", and doubleCoins as "isDoubleCoinsOn". autoOfCustomer differs
    // from this text only in its last word, so read to the end when comparing the two.
    static constexpr std::string_view autoOfStoves = "isAutoOnOfStove";
    static constexpr std::string_view instantOfStoves = "isInstantCookingOn";
    static constexpr std::string_view autoOfCustomer = "isAutoOnOfCustomer";
    static constexpr std::string_view doubleCoins = "isDoubleCoinsOn";
    // This is a third kind of state for the auto-serve boost, beside its stock and its armed flag.
    // Being unlocked does not follow from owning one, since each fact has its own key.
    static constexpr std::string_view isautoServeCustomersUnlocked = "isAutoServeCustomersUnlocked";
    static constexpr std::string_view noBurnBoostFirstUse = "noBurnStoveBoostFirstUse";
    static constexpr std::string_view instantCookBoostFirstUse = "instantCookBoostFirstUse";
    static constexpr std::string_view noAngryCustomerBoostFirstUse = "noAngryCustomerBoostFirstUse";
    // The stored text begins with "no" although the constant does not. The flag is still the
    // first-use hint of the auto-serve boost, so do not read that word as a negation and turn the
    // test round.
    static constexpr std::string_view autoServeBoostFirstUse = "noAutoServeBoostFirstUse";
    static constexpr std::string_view doubleCoinsBoostFirstUse = "doubleCoinsBoostFirstUse";
    static constexpr std::string_view noAngryBoostCounter = "noAngryBoostCounter";
    static constexpr std::string_view noBurnBoostCounter = "noBurnBoostCounter";
    static constexpr std::string_view instantCookingBoostCounter = "instantCookingBoostCounter";
    // The four counters here grow over the game's life and are unrelated to the stock keys above,
    // which go down as boosts are spent. Resetting a counter would lose history but give the
    // player no boost.
    static constexpr std::string_view doubleCoinsBoostCounter = "doubleCoinsBoostCounter";

    // Level progress. "LevelNumber" + "SubLevelsOfResturent" + N; "GotKeyOfLevel" + "isAdded of" + N.
    static constexpr std::string_view levelNumber = "LevelNumber";
    // As a middle part this word keeps two families of keys apart. key(levelNumber, 12) is
    // "LevelNumber12", while key(levelNumber, subLevels, 12) is
    // "LevelNumberSubLevelsOfResturent12". Leaving it out would make both uses read and write the
    // same entry.
    static constexpr std::string_view subLevels = "SubLevelsOfResturent";
    static constexpr std::string_view keyGot = "GotKeyOfLevel";
    // The blank inside the text is part of the key, and there is none after "of". key(keyGot,
    // isAddedOf, 5) gives "GotKeyOfLevelisAdded of5", which differs from the plain key(keyGot, 5),
    // "GotKeyOfLevel5".
    static constexpr std::string_view isAddedOf = "isAdded of";
    // The stored word is "BonusLevel", although the constant says bunus. The next key keeps
    // "Bunus" in its stored text as well, so the two spellings have to be looked up separately.
    static constexpr std::string_view bunusLevelCheck = "BonusLevel";
    static constexpr std::string_view gemsForBunusLevelPlay = "GemsForBunusLevelPlay";
    static constexpr std::string_view isLevelCompleted = "isLevelCompleted";
    // This key begins with a capital S and the next one, "shouldTargetScreenOn", with a small one.
    // The first letter is significant in both.
    static constexpr std::string_view shouldLevelScreenActive = "ShouldLevelScreenActive";
    static constexpr std::string_view shouldTargetScreenOn = "shouldTargetScreenOn";
    static constexpr std::string_view unlockNewWorld = "UnlockNewWorld";
    static constexpr std::string_view tutorialLevel1Status = "TutorialLevel1Status";
    // The capital E in "LEvel" is in the constant and in the text alike. A tidy-up that renames
    // the constant may do so freely, but the literal has to stay as it is.
    static constexpr std::string_view isThisLEvelUpgradeClicked = "isThisLEvelUpgradeClicked";
    static constexpr std::string_view isNotificationForEnergySet = "isNotificationForEnergySet";
    static constexpr std::string_view levelFailedConsegtive = "LevelFailedConsegtive";

    // Kitchen items unlocked by a level: "UnlockItemWithName_" + object name [+ "Particles"].
    static constexpr std::string_view unlockItemWithName = "UnlockItemWithName_";
    // This goes after the object name, not before it. An object whose own name ended in
    // "Particles" could produce the key of another object's effect flag, so object names must not
    // end that way.
    static constexpr std::string_view particles = "Particles";

    // Kitchen upgrade step flags: prefix + step. "UPGRADED_COINS_" + another prefix + step.
    static constexpr std::string_view unlockPattyStoves = "UNLOCK_PATTY_STOVE_";
    // The closing underscore is the only thing between the prefix and the step, as in
    // key(unlockShashlikStoves, 2), "UNLOCK_SHASHLIK_STOVE_2". The step is written without leading
    // zeros, so passing the text "02" would address a different entry from the number 2.
    static constexpr std::string_view unlockShashlikStoves = "UNLOCK_SHASHLIK_STOVE_";
    static constexpr std::string_view unlockFishStoves = "UNLOCK_FISH_STOVE_";
    static constexpr std::string_view unlock_Chinies_Rice_Stoves = "UNLOCK_CHINIES_RICE_STOVE_";
    // This prefix is also the beginning of other plate prefixes, such as
    // "UNLOCK_PLATE_RICE_SCENE_2_" and "UNLOCK_PLATE_DOSA_". Whole keys stay distinct because a
    // digit follows here and a letter there. Code that searched for keys merely starting with this
    // text would pick up the other plates too.
    static constexpr std::string_view unlockPlates = "UNLOCK_PLATE_";
    static constexpr std::string_view unlockFishPlates = "UNLOCK_FISH_PLATE_";
    // The 2 in the text is fixed and is not the step. Step 3 gives "UNLOCK_PLATE_SCENE_2_3", so
    // the upgrade step has to be read from the end.
    static constexpr std::string_view unlockScene2Plates = "UNLOCK_PLATE_SCENE_2_";
    static constexpr std::string_view unlockScene2PlateRice = "UNLOCK_PLATE_RICE_SCENE_2_";
    static constexpr std::string_view unlockJuiceGlasses = "UNLOCK_JUICE_GLASSES_";
    // Soda and ice cream glasses extend the juice glass prefix instead of having an unrelated one.
    // Step 1 gives "UNLOCK_JUICE_GLASSES_SODA_1" here and "UNLOCK_JUICE_GLASSES_1" for juice, so
    // the extra word alone separates the machines.
    static constexpr std::string_view unlockSodaGlasses = "UNLOCK_JUICE_GLASSES_SODA_";
    static constexpr std::string_view unlockIceCreamGlasses = "UNLOCK_JUICE_GLASSES_ICE_CREAM_";
    static constexpr std::string_view unlockTomato = "UNLOCK_TOMATO_";
    static constexpr std::string_view unlockOnionSalad = "UNLOCK_ONION_SALAD_";
    static constexpr std::string_view unlockLettuce = "UNLOCK_LETTUCE_";
    static constexpr std::string_view unlockChinies_Rice_Salad = "UNLOCK_CHINIES_RICE_SALAD_";
    static constexpr std::string_view unlockKitchup = "UNLOCK_KITCHUP_";
    static constexpr std::string_view unlockBBQSauce = "UNLOCK_BBQ_SAUCE_";
    static constexpr std::string_view unlockSauce = "UNLOCK_SAUCE_";
    // This prefix has no closing underscore, unlike its neighbours, so step 1 is stored as
    // "UNLOCK_CHINIES_RICE_SAUCE1". Any code that builds or takes apart these keys must use the
    // constant as it is and not expect an underscore before the number.
    static constexpr std::string_view unlockChiniesRiceSauce = "UNLOCK_CHINIES_RICE_SAUCE";
    // UPGRADED_ prefixes and UNLOCK_ prefixes keep separate steps for the same dish:
    // "UPGRADED_MEAT_PATTY_1" says nothing about "UNLOCK_PATTY_STOVE_1". Setting one leaves the
    // other unchanged.
    static constexpr std::string_view meatPattyUpgraded = "UPGRADED_MEAT_PATTY_";
    static constexpr std::string_view meatShashlikUpgraded = "UPGRADED_MEAT_SHASHLIK_";
    static constexpr std::string_view meatFishUpgraded = "UPGRADED_MEAT_FISH_";
    static constexpr std::string_view chiniesRiceUpgraded = "UPGRADED_CHINIES_RICE_";
    static constexpr std::string_view cupCakeUpgraded = "UPGRADED_CUP_CAKE_";
    // The maker prefixes start with "UPGRADE_", without the D that "UPGRADED_CUP_CAKE_" above has.
    // The cake and its maker therefore have their own keys, and the difference in the first word
    // is easily missed.
    static constexpr std::string_view upgradeCakeMaker = "UPGRADE_CAKE_MAKER_";
    static constexpr std::string_view upgradePieMaker = "UPGRADE_PIE_MAKER_";
    static constexpr std::string_view upgradeGolGappyMaker = "UPGRADE_GOL_GAPPY_MAKER_";
    static constexpr std::string_view unlockLassiGlasses = "UNLOCK_LASSI_GLASSES_";
    static constexpr std::string_view unlockBhajiStoves = "UNLOCK_BHAJI_STOVE_";
    static constexpr std::string_view bhajiUpgraded = "UPGRADED_BHAJI_";
    static constexpr std::string_view pooriUpgraded = "UPGRADED_POORI_";
    static constexpr std::string_view unlockPooriStove = "UNLOCK_POORI_STOVE_";
    static constexpr std::string_view unlockDosaStoves = "UNLOCK_DOSA_STOVE_";
    static constexpr std::string_view dosaUpgraded = "UPGRADED_DOSA_";
    static constexpr std::string_view unlockDosaPlates = "UNLOCK_PLATE_DOSA_";
    static constexpr std::string_view unlockPooriPlate = "UNLOCK_PLATE_POORI_";
    static constexpr std::string_view upgradeDosaSalad = "UPGRADE_DOSA_SALAD_";
    static constexpr std::string_view unlockDosaSauce = "UNLOCK_DOSA_SAUCE_";
    // The constant says upgrade but the text begins with UNLOCK_, and it spells PORI with one O.
    // The salad below has "UNLOCK_POORI_SALAD_" with two, so the sauce key cannot be made by
    // replacing SALAD with SAUCE.
    static constexpr std::string_view upgradePooriSauce = "UNLOCK_PORI_SAUCE_";
    static constexpr std::string_view upgradePooriSald = "UNLOCK_POORI_SALAD_";
    static constexpr std::string_view unlockOnionPlate = "UNLOCK_PLATE_ONION_";
    static constexpr std::string_view unlockKababStoves = "UNLOCK_KABAB_STOVE_";
    static constexpr std::string_view kababUpgraded = "UPGRADED_KABAB_";
    static constexpr std::string_view unlockJalaibiPlates = "UNLOCK_PLATE_JALAIBI_";
    static constexpr std::string_view upgradeKheer = "UPGRADE_KHEER_";
    static constexpr std::string_view unlockGulabJaman = "UNLOCK_GULAB_JAMAN_";
    static constexpr std::string_view unlockPrathaStove = "UNLOCK_PRATHA_STOVE_";
    static constexpr std::string_view jalaibiUpgraded = "UPGRADED_JALAIBI_";
    static constexpr std::string_view upgradeTandoor = "UPGRADE_TANDOOR_";
    // SUGER_CANE stands before GLASSES_, so this is not an extension of "UNLOCK_JUICE_GLASSES_" in
    // the way the soda and ice cream prefixes are. A search by the juice prefix would not find it.
    static constexpr std::string_view unlockJuice_Suger_Cane_Glasses = "UNLOCK_JUICE_SUGER_CANE_GLASSES_";
    static constexpr std::string_view unlockSheeraPlate = "UNLOCK_PLATE_SHEERA_";
    static constexpr std::string_view unlockPrathaPlate = "UNLOCK_PLATE_PRATHA_";
    static constexpr std::string_view upgradePrathaSald = "UNLOCK_PRATHA_SALAD_";
    static constexpr std::string_view upgradePrathaSauce = "UNLOCK_PRATHA_SAUCE_";
    static constexpr std::string_view unlockJalaibiStove = "UNLOCK_JALAIBI_STOVE_";
    static constexpr std::string_view prathaUpgraded = "UPGRADED_PRATHA_";
    static constexpr std::string_view unlockMandiPlate = "UNLOCK_PLATE_MANDI_";
    static constexpr std::string_view mandiMeatUpgraded = "UPGRADED_MANDI_MEAT_";
    static constexpr std::string_view unlockCoffee_Cups = "UNLOCK_COFFEE_CUP_";
    // upgradeHummusMakingCount further down is this text followed by COUNT. Numeric steps such as
    // "UPGRADE_HUMMUS_MAKING_2" cannot meet it, but passing the word "COUNT" as a part here would
    // produce exactly that other key.
    static constexpr std::string_view upgradeHummusMaking = "UPGRADE_HUMMUS_MAKING_";
    static constexpr std::string_view shawarmaBreadUpgraded = "UPGRADED_SHAWARMA_BREAD_";
    static constexpr std::string_view unlockShawarmaPlates = "UNLOCK_PLATE_SHAWARMA_";
    static constexpr std::string_view ShawarmaMeatUpgraded = "UPGRADED_SHAWARMA_MEAT_";
    // The text begins with the whole of "UPGRADED_SHAWARMA_MEAT_", the prefix of the meat alone.
    // With a number after each they stay apart: "UPGRADED_SHAWARMA_MEAT_1" against
    // "UPGRADED_SHAWARMA_MEAT_WITH_BREAD_1".
    static constexpr std::string_view ShawarmaMeatwithbreadUpgraded = "UPGRADED_SHAWARMA_MEAT_WITH_BREAD_";
    static constexpr std::string_view unlockMandiMeatStoves = "UNLOCK_MANDI_MEAT_STOVE_";
    static constexpr std::string_view unlockRiceCookerStove = "UNLOCK_RICE_COOKER_STOVE_";
    static constexpr std::string_view unlockShawarmaStove = "UNLOCK_SHAWARMA_STOVE_";
    static constexpr std::string_view unlockShawarmaMeatStove = "UNLOCK_SHAWARMA_MEAT_STOVE_";
    static constexpr std::string_view upgradeShawarmaSauce = "UPGRADE_SHAWARMA_SAUCE_";
    static constexpr std::string_view unlockShawarmaFries = "UNLOCK_SHAWARMA_FRIES_";
    // Only one letter separates this constant from unlockShawarmaPlates above, but they name
    // different data. This one is "UNLOCK_SHAWARMA_PLATE_ONION_" and the plural is
    // "UNLOCK_PLATE_SHAWARMA_". Both compile wherever the other does, so check the final s at each
    // use.
    static constexpr std::string_view unlockShawarmaPlate = "UNLOCK_SHAWARMA_PLATE_ONION_";
    static constexpr std::string_view mandiRiceUpgraded = "UPGRADED_MANDI_RICE_";
    static constexpr std::string_view upgradeMandiSalad = "UNLOCK_MANDI_SALAD_";
    static constexpr std::string_view upgradeMandiSauce = "UNLOCK_MANDI_SAUCE_";
    static constexpr std::string_view unlockTemporaPlate = "UNLOCK_PLATE_TEMPORA_";
    static constexpr std::string_view TemporaMeatUpgraded = "UPGRADED_TEMPORA_MEAT_";
    static constexpr std::string_view unlockThaiJuice = "UNLOCK_THAI_JUICE_";
    // The word SWEET is in this prefix but not in "UPGRADE_STRAWBERRY_MAKING_COUNT" below. Unlike
    // the hummus pair, the count key cannot be formed by adding to this prefix.
    static constexpr std::string_view upgradeSweetStrawberryMaking = "UPGRADE_SWEET_STRAWBERRY_MAKING_";
    static constexpr std::string_view SkewerNoodlesUpgraded = "UPGRADED_SKEWER_NOODLES_";
    static constexpr std::string_view unlockNoodlesPlates = "UNLOCK_PLATE_NOODLES_";
    static constexpr std::string_view SkewerMeatUpgraded = "UPGRADED_SKEWER_MEAT_";
    static constexpr std::string_view unlockTemporaMeatStoves = "UNLOCK_TEMPORA_MEAT_STOVE_";
    static constexpr std::string_view unlockTemporaRiceCookerStove = "UNLOCK_TEMPORA_RICE_COOKER_STOVE_";
    static constexpr std::string_view unlockSkewerNoodlesStove = "UNLOCK_SKEWER_NOODLES_STOVE_";
    static constexpr std::string_view unlockSkewerMeatStove = "UNLOCK_SKEWER_MEAT_STOVE_";
    static constexpr std::string_view upgradeNoodlesSauce = "UPGRADE_NOODLES_SAUCE_";
    static constexpr std::string_view unlockNoodlesHerbs = "UNLOCK_NOODLES_HERBS_";
    static constexpr std::string_view TemporaRiceUpgraded = "UPGRADED_TEMPORA_RICE_";
    static constexpr std::string_view upgradeTemporaBrokely = "UNLOCK_TEMPORA_BROKELY_";
    static constexpr std::string_view upgradeTemporaSauce = "UNLOCK_TEMPORA_SAUCE_";
    // This goes in front of another complete prefix, giving for the second patty stove step
    // key(coinsUpgraded, unlockPattyStoves, 2), "UPGRADED_COINS_UNLOCK_PATTY_STOVE_2". The order
    // matters: with the two prefixes exchanged the result would be an unrelated key.
    static constexpr std::string_view coinsUpgraded = "UPGRADED_COINS_";
    static constexpr std::string_view unlockFriesPacket = "UNLOCK_FRIES_PACKET_";
    static constexpr std::string_view soup1 = "Soup1";
    static constexpr std::string_view soup2 = "Soup2";
    static constexpr std::string_view soup3 = "Soup3";
    // key(soup, 1) builds "Soup1", the same text as the constant soup1, and likewise for 2 and 3.
    // The composed and the fixed forms therefore share one stored entry, and changing one of the
    // literals alone would split it in two.
    static constexpr std::string_view soup = "Soup";
    static constexpr std::string_view upgradeHummusMakingCount = "UPGRADE_HUMMUS_MAKING_COUNT";
    static constexpr std::string_view upgradeStrawberryMakingCount = "UPGRADE_STRAWBERRY_MAKING_COUNT";
    // The spelling is "hummas" in this counter and HUMMUS in the upgrade keys. It is a key of its
    // own and not another name for upgradeHummusMakingCount.
    static constexpr std::string_view hummasUpdateCounter = "hummasUpdateCounter";
    static constexpr std::string_view sweetStrawberryUpdateCounter = "sweetStrawberryUpdateCounter";
    // The table number sits in the middle of the text, so a base followed by a number cannot
    // produce it. Code that goes through the tables has to choose among the four constants, or
    // compose the word, the number and the ending as three parts.
    static constexpr std::string_view table1UpgradeCounts = "table1UpgradeCounts";
    static constexpr std::string_view table2UpgradeCounts = "table2UpgradeCounts";
    static constexpr std::string_view table3UpgradeCounts = "table3UpgradeCounts";
    static constexpr std::string_view table4UpgradeCounts = "table4UpgradeCounts";

    // Prices and timers; read and written only through ItemsEconomy.
    static constexpr std::string_view priceOfPattyBun = "priceOfPattyBun";
    // This text is also the beginning of "priceOfPattyBun" above. The two are separate prices, so
    // look them up by whole key and not by a partial match.
    static constexpr std::string_view priceOfPatty = "priceOfPatty";
    static constexpr std::string_view priceOfShashlik = "priceOfShashlik";
    static constexpr std::string_view priceOfVegitable_LEmon_Salad = "priceOfVegitable_LEmon_Salad";
    static constexpr std::string_view priceOfChinies_Rice_Salad = "priceOfChinies_Rice_Salad";
    static constexpr std::string_view priceOfVegitable_Tomato_Salad = "priceOfVegitable_Tomato_Salad";
    static constexpr std::string_view priceOfOnion_Mix_Salad = "priceOfOnion_Mix_Salad";
    // From here to priceOfBBQSauce the texts end in an underscore, which the constants' names do
    // not show. The underscore is part of the key even when nothing is appended, so the sauce
    // price used as it stands is "priceOfSauce_".
    static constexpr std::string_view priceOfSauce = "priceOfSauce_";
    static constexpr std::string_view priceOfChinies_Rice_Sauce = "priceOfChinies_Rice_Sauce_";
    static constexpr std::string_view priceOfKitchup = "priceOfKitchup_";
    static constexpr std::string_view priceOfBBQSauce = "priceOfBBQSauce_";
    static constexpr std::string_view priceOfHotDog = "priceOfHotDog";
    static constexpr std::string_view priceOfSausages = "priceOfSausages";
    static constexpr std::string_view priceOfChiniesRice = "priceOfChiniesRice";
    static constexpr std::string_view priceOfPie = "priceOfPie";
    static constexpr std::string_view priceOfColdDrink = "priceOfColdDrink";
    static constexpr std::string_view priceOfSodaColdDrink = "priceOfSodaColdDrink";
    static constexpr std::string_view priceOfFries = "priceOfFries";
    static constexpr std::string_view priceOfCake = "priceOfCake";
    // The closing underscore returns here and runs through to priceOfPratha. The group is
    // consistent, but the rows just above and those from priceOfShawarmaBread on have none, so a
    // new key should not be copied from a neighbour without checking its ending.
    static constexpr std::string_view priceOfGolGappy = "priceOfGolGappy_";
    static constexpr std::string_view priceOfLassiGlass = "priceOfLassiGlass_";
    static constexpr std::string_view priceOfBhaji = "priceOfBhaji_";
    static constexpr std::string_view priceOfPoori = "priceOfPoori_";
    static constexpr std::string_view priceOfDosa = "priceOfDosa_";
    static constexpr std::string_view priceOfDosaSalad = "priceOfDosaSalad_";
    static constexpr std::string_view priceOfDosaSauce = "priceOfDosaSauce_";
    static constexpr std::string_view priceOfPooriSauce = "priceOfPooriSauce_";
    static constexpr std::string_view priceOfPooriSalad = "priceOfPooriSalad_";
    static constexpr std::string_view priceOfKabab = "priceOfKabab_";
    static constexpr std::string_view priceOfKheer = "priceOfKheer_";
    static constexpr std::string_view priceOfGulabJaman = "priceOfGulabJaman_";
    static constexpr std::string_view priceOfJalaibi = "priceOfJalaibi_";
    static constexpr std::string_view priceOfNan = "priceOfNan_";
    static constexpr std::string_view priceOfJuiceSugerCane = "priceOfJuiceSugerCane_";
    static constexpr std::string_view priceOfPrathaSalad = "priceOfPrathaSalad_";
    static constexpr std::string_view priceOfPrathaSauce = "priceOfPrathaSauce_";
    static constexpr std::string_view priceOfPratha = "priceOfPratha_";
    // From here to the end of the prices the texts have no closing underscore. If a number were
    // appended it would touch the last letter, as in "priceOfShawarmaBread1", unlike the
    // underscored rows above.
    static constexpr std::string_view priceOfShawarmaBread = "priceOfShawarmaBread";
    static constexpr std::string_view priceOfShawarmaMeat = "priceOfShawarmaMeat";
    // Here and for the mandi, noodle and tempora prices the word is spelled Souce, while the
    // earlier rows have Sauce. The kitchen upgrade prefixes for the same sauces say SAUCE, so a
    // price key cannot be worked out from an upgrade prefix.
    static constexpr std::string_view priceOfShawarmaRedSouce = "priceOfShawarmaRedSouce";
    static constexpr std::string_view priceOfShawarmaFries = "priceOfShawarmaFries";
    static constexpr std::string_view priceOfMandiRice = "priceOfMandiRice";
    static constexpr std::string_view priceOfMandiMeat = "priceOfMandiMeat";
    static constexpr std::string_view priceOfMandiSalad = "priceOfMandiSalad";
    static constexpr std::string_view priceOfMandiSouce = "priceOfMandiSouce";
    static constexpr std::string_view priceOfHummus = "priceOfHummus";
    static constexpr std::string_view priceOfCoffee = "priceOfCoffee";
    static constexpr std::string_view priceOfSkewerNoodles = "priceOfSkewerNoodles";
    static constexpr std::string_view priceOfSkewerMeat = "priceOfSkewerMeat";
    static constexpr std::string_view priceOfNoodlesRedSouce = "priceOfNoodlesRedSouce";
    static constexpr std::string_view priceOfNoodlesHerb = "priceOfNoodlesHerb";
    static constexpr std::string_view priceOfTemporaRice = "priceOfTemporaRice";
    static constexpr std::string_view priceOfTemporaMeat = "priceOfTemporaMeat";
    static constexpr std::string_view priceOfTemporaBrokely = "priceOfTemporaBrokely";
    static constexpr std::string_view priceOfTemporaSouce = "priceOfTemporaSouce";
    static constexpr std::string_view priceOfSweetStrawberry = "priceOfSweetStrawberry";
    static constexpr std::string_view priceOfThaiJuice = "priceOfThaiJuice";
    // Cooking, burning and machine times, in whole seconds.
    static constexpr std::string_view timerOfCookingPattyStove = "timerOfCookingPattyStove";
    // Each of the eighteen cooking keys has a burning key for the same stove below, with Cooking
    // replaced by Burning. An upgrade that changes one time leaves the other as it was, since the
    // two are stored separately.
    static constexpr std::string_view timerOfCookingShashlikStove = "timerOfCookingShashlikStove";
    static constexpr std::string_view timerOfCookingFishStove = "timerOfCookingFishStove";
    static constexpr std::string_view timerOfCookingChiniesRiceStove = "timerOfCookingChiniesRiceStove";
    // The next six stoves, from Bhaji to Jalaibi, have a closing underscore in their texts. Their
    // burning keys have it too, so the ending agrees within each pair even though it varies
    // between stoves.
    static constexpr std::string_view timerOfCookingBhajiStove = "timerOfCookingBhajiStove_";
    static constexpr std::string_view timerOfCookingPooriStove = "timerOfCookingPooriStove_";
    static constexpr std::string_view timerOfCookingDosaStove = "timerOfCookingDosaStove_";
    static constexpr std::string_view timerOfCookingKababStove = "timerOfCookingKababStove_";
    static constexpr std::string_view timerOfCookingPrathaStove = "timerOfCookingPrathaStove_";
    static constexpr std::string_view timerOfCookingJalaibiStove = "timerOfCookingJalaibiStove_";
    static constexpr std::string_view timerOfCookingShawarmaStove = "timerOfCookingShawarmaStove";
    static constexpr std::string_view timerOfCookingShawarmaMeatStove = "timerOfCookingShawarmaMeatStove";
    static constexpr std::string_view timerOfCookingMandiRiceCookerStove = "timerOfCookingMandiRiceCookerStove";
    static constexpr std::string_view timerOfCookingMandiMeatStove = "timerOfCookingMandiMeatStove";
    static constexpr std::string_view timerOfCookingNoodleStove = "timerOfCookingNoodleStove";
    static constexpr std::string_view timerOfCookingSkewerMeatStove = "timerOfCookingSkewerMeatStove";
    static constexpr std::string_view timerOfCookingTemporaRiceCookerStove = "timerOfCookingTemporaRiceCookerStove";
    static constexpr std::string_view timerOfCookingTemporaMeatStove = "timerOfCookingTemporaMeatStove";
    static constexpr std::string_view timerOfBurningPattyStove = "timerOfBurningPattyStove";
    // Fish comes before shashlik here, but after it among the cooking keys. If the two lists are
    // ever turned into arrays, index 1 would mean shashlik in one and fish in the other, so pair
    // them by stove and not by position.
    static constexpr std::string_view timerOfBurningFishStove = "timerOfBurningFishStove";
    static constexpr std::string_view timerOfBurningShashlikStove = "timerOfBurningShashlikStove";
    static constexpr std::string_view timerOfBurningChiniesRiceStove = "timerOfBurningChiniesRiceStove";
    static constexpr std::string_view timerOfBurningBhajiStove = "timerOfBurningBhajiStove_";
    static constexpr std::string_view timerOfBurningPooriStove = "timerOfBurningPooriStove_";
    static constexpr std::string_view timerOfBurningDosaStove = "timerOfBurningDosaStove_";
    static constexpr std::string_view timerOfBurningKababStove = "timerOfBurningKababStove_";
    static constexpr std::string_view timerOfBurningPrathaStove = "timerOfBurningPrathaStove_";
    static constexpr std::string_view timerOfBurningJalaibiStove = "timerOfBurningJalaibiStove_";
    static constexpr std::string_view timerOfBurningShawarmaStove = "timerOfBurningShawarmaStove";
    static constexpr std::string_view timerOfBurningShawarmaMeatStove = "timerOfBurningShawarmaMeatStove";
    static constexpr std::string_view timerOfBurningMandiRiceCookerStove = "timerOfBurningMandiRiceCookerStove";
    static constexpr std::string_view timerOfBurningMandiMeatStove = "timerOfBurningMandiMeatStove";
    static constexpr std::string_view timerOfBurningNoodleStove = "timerOfBurningNoodleStove";
    static constexpr std::string_view timerOfBurningSkewerMeatStove = "timerOfBurningSkewerMeatStove";
    static constexpr std::string_view timerOfBurningTemporaRiceCookerStove = "timerOfBurningTemporaRiceCookerStove";
    static constexpr std::string_view timerOfBurningTemporaMeatStove = "timerOfBurningTemporaMeatStove";
    // The machine times from here on have no burning partner in this list. A machine handled by
    // code written for stoves would need a burning time from somewhere else.
    static constexpr std::string_view timerOfJuicer = "timerOfJuicer";
    // The capital O in "SOda" is part of the stored text. The price and tutorial keys for the same
    // drink write Soda, so the spelling does not carry over from one group to another.
    static constexpr std::string_view timerOfSOdaMachine = "timerOfSOdaMachine";
    static constexpr std::string_view timerOfIceCream = "timerOfIceCream";
    static constexpr std::string_view timerOfFryer = "timerOfFryer";
    static constexpr std::string_view timerOfCakeMaking = "timerOfCakeMaking";
    static constexpr std::string_view timerOfPieMaking = "timerOfPieMaking";
    static constexpr std::string_view timerOfGolGappyMaking = "timerOfGolGappyMaking";
    // Among the machine times, this one and timerOfSugerCaneMachine end in an underscore and the
    // rest do not. The drink is also spelled Lasi here but Lassi in its price and glass keys.
    static constexpr std::string_view timerOfChattiLasi = "timerOfChattiLasi_";
    static constexpr std::string_view timerOfTandoor = "timerOfTandoor";
    static constexpr std::string_view timerOfSugerCaneMachine = "timerOfSugerCaneMachine_";
    static constexpr std::string_view timerOfHummusMachine = "timerOfHummusMachine";
    static constexpr std::string_view timerOfCoffeeMachine = "timerOfCoffeeMachine";
    static constexpr std::string_view timerOfSweetStrawberryMachine = "timerOfSweetStrawberryMachine";
    static constexpr std::string_view timerOfThaiJuiceMachine = "timerOfThaiJuiceMachine";

    // Tutorial hints shown; "RunTutorialForSideTarget_" + side-rule number.
    static constexpr std::string_view isPattyTutorialPlayed = "isPattyTutorialPlayed";
    // Each hint has a flag of its own, so a player can have seen one step of a dish and not the
    // next. Shashlik, for example, has separate flags for the meat, the stove, the plate, the
    // sauce and the salad.
    static constexpr std::string_view isShashlikTutorialPlayed = "isShashlikTutorialPlayed";
    static constexpr std::string_view isFishTutorialPlayed = "isFishTutorialPlayed";
    static constexpr std::string_view isColdDrinkTutorialPlayed = "isColdDrinkTutorialPlayed";
    static constexpr std::string_view isSodaDrinkTutorialPlayed = "isSodaDrinkTutorialPlayed";
    static constexpr std::string_view isCakeClickTutorialPlayed = "isCakeClickTutorialPlayed";
    static constexpr std::string_view isCakePlateTutorialPlayed = "isCakePlateTutorialPlayed";
    static constexpr std::string_view isPieMakerTutorialPlayed = "isPieMakerTutorialPlayed";
    static constexpr std::string_view isPieTutorialPlayed = "isPieTutorialPlayed";
    static constexpr std::string_view isRiceTutorialPlayed = "isRiceTutorialPlayed";
    static constexpr std::string_view isPattyStoveTutorialPlayed = "isPattyStoveTutorialPlayed";
    static constexpr std::string_view isShashlikStoveTutorialPlayed = "isShashlikStoveTutorialPlayed";
    static constexpr std::string_view isFishStoveTutorialPlayed = "isFishStoveTutorialPlayed";
    static constexpr std::string_view isRicePaneTutorialPlayed = "isRicePaneTutorialPlayed";
    static constexpr std::string_view isFishPlateTutorialPlayed = "isFishPlateTutorialPlayed";
    static constexpr std::string_view isRicePlateTutorialPlayed = "isRicePlateTutorialPlayed";
    static constexpr std::string_view isPattyPlateTutorialPlayed = "isPattyPlateTutorialPlayed";
    static constexpr std::string_view isShashlikPlateTutorialPlayed = "isShashlikPlateTutorialPlayed";
    static constexpr std::string_view isFishSauceTutorialPlayed = "isFishSauceTutorialPlayed";
    // The stored word is "Manchorian", while the hint shown to the player says "Manchurian".
    // Correcting the visible text is harmless, but changing this one would show the hint again to
    // players who have already seen it.
    static constexpr std::string_view isManchorianSauceTutorialPlayed = "isManchorianSauceTutorialPlayed";
    static constexpr std::string_view isPattySauceTutorialPlayed = "isPattySauceTutorialPlayed";
    static constexpr std::string_view isBBQSauceTutorialPlayed = "isBBQSauceTutorialPlayed";
    static constexpr std::string_view isPattyVegiTutorialPlayed = "isPattyVegiTutorialPlayed";
    static constexpr std::string_view isShashlikSaledTutorialPlayed = "isShashlikSaledTutorialPlayed";
    static constexpr std::string_view isFishVegiTutorialPlayed = "isFishVegiTutorialPlayed";
    static constexpr std::string_view isRiceSaladTutorialPlayed = "isRiceSaladTutorialPlayed";
    static constexpr std::string_view isFriesClickedTutorialPlayed = "isFriesClickedTutorialPlayed";
    // The value is spelled "isUpgradeClickedTutorialPlayed", unlike the constant's own name. It
    // stands among the dish hints but concerns the upgrade button, so code that clears the hints
    // of one kitchen should leave it alone.
    static constexpr std::string_view upgradeClickedToturial = "isUpgradeClickedTutorialPlayed";
    static constexpr std::string_view isDosaTutorialPlayed = "isDosaTutorialPlayed";
    static constexpr std::string_view isDosaStoveTutorialPlayed = "isDosaStoveTutorialPlayed";
    static constexpr std::string_view isDosaPlateTutorialPlayed = "isDosaPlateTutorialPlayed";
    static constexpr std::string_view isDosaSaledTutorialPlayed = "isDosaSaledTutorialPlayed";
    static constexpr std::string_view isDosaSauceTutorialPlayed = "isDosaSauceTutorialPlayed";
    static constexpr std::string_view isPooriTutorialPlayed = "isPooriTutorialPlayed";
    static constexpr std::string_view isPooriPaneTutorialPlayed = "isPooriPaneTutorialPlayed";
    static constexpr std::string_view isBhajiTutorialPlayed = "isBhajiTutorialPlayed";
    static constexpr std::string_view isBhajiPaneTutorialPlayed = "isBhajiPaneTutorialPlayed";
    static constexpr std::string_view isPooriPlateTutorialPlayed = "isPooriPlateTutorialPlayed";
    static constexpr std::string_view isPooriSauceTutorialPlayed = "isPooriSauceTutorialPlayed";
    static constexpr std::string_view isPooriSaladTutorialPlayed = "isPooriSaladTutorialPlayed";
    // Three plate and salad hints for poori lie close together: isPooriPlate, isPooriSalad and
    // isPooriSaladPlate. Each is a whole key in its own right, and none is built from the others.
    static constexpr std::string_view isPooriSaladPlateTutorialPlayed = "isPooriSaladPlateTutorialPlayed";
    // The l after "is" is small in the stored text, unlike the capital that follows "is" in most
    // of the neighbouring keys. A key assembled from "is" and a capitalised dish name would miss
    // this one.
    static constexpr std::string_view islassiGlassTutorialPlayed = "islassiGlassTutorialPlayed";
    static constexpr std::string_view isGolGappyMakerClickedTutorialPlayed = "isGolGappyMakerClickedTutorialPlayed";
    static constexpr std::string_view isGolGappyClickedTutorialPlayed = "isGolGappyClickedTutorialPlayed";
    static constexpr std::string_view isJalaibiTutorialPlayed = "isJalaibiTutorialPlayed";
    static constexpr std::string_view isJalaibiStoveTutorialPlayed = "isJalaibiStoveTutorialPlayed";
    static constexpr std::string_view isJalaibiPlateTutorialPlayed = "isJalaibiPlateTutorialPlayed";
    static constexpr std::string_view isKheerTutorialPlayed = "isKheerTutorialPlayed";
    static constexpr std::string_view isGulabJamanTutorialPlayed = "isGulabJamanTutorialPlayed";
    static constexpr std::string_view isPrathaTutorialPlayed = "isPrathaTutorialPlayed";
    static constexpr std::string_view isPrathaPaneTutorialPlayed = "isPrathaPaneTutorialPlayed";
    static constexpr std::string_view isKababTutorialPlayed = "isKababTutorialPlayed";
    static constexpr std::string_view isKababPaneTutorialPlayed = "isKababPaneTutorialPlayed";
    static constexpr std::string_view isPrathaPlateTutorialPlayed = "isPrathaPlateTutorialPlayed";
    static constexpr std::string_view isPrathaSauceTutorialPlayed = "isPrathaSauceTutorialPlayed";
    static constexpr std::string_view isPrathaSaladTutorialPlayed = "isPrathaSaladTutorialPlayed";
    static constexpr std::string_view isSheeraPlateTutorialPlayed = "isSheeraPlateTutorialPlayed";
    // The text has a single s where "is" and "suger" meet. Like the lassi key, it cannot be
    // assembled from a dish name by rule.
    static constexpr std::string_view isugerCaneTutorialPlayed = "isugerCaneTutorialPlayed";
    // Tandoor and nan have no "is" at the front, and this text spells the oven "tanddor". The
    // upgrade and timer keys for the same oven write TANDOOR and Tandoor.
    static constexpr std::string_view tanddorClickedTutorialPlayed = "tanddorClickedTutorialPlayed";
    static constexpr std::string_view nanClickedTutorialPlayed = "nanClickedTutorialPlayed";
    static constexpr std::string_view isShawarmaBreadTutorialPlayed = "isShawarmaBreadTutorialPlayed";
    static constexpr std::string_view isShawarmaBreadStoveTutorialPlayed = "isShawarmaBreadStoveTutorialPlayed";
    static constexpr std::string_view isShawarmaMeatTutorialPlayed = "isShawarmaMeatTutorialPlayed";
    static constexpr std::string_view isShawarmaMeatStoveTutorialPlayed = "isShawarmaMeatStoveTutorialPlayed";
    static constexpr std::string_view isShawarmaPlateTutorialPlayed = "isShawarmaPlateTutorialPlayed";
    static constexpr std::string_view isShawarmaSouceTutorialPlayed = "isShawarmaSouceTutorialPlayed";
    static constexpr std::string_view isShawarmaFriesTutorialPlayed = "isShawarmaFriesTutorialPlayed";
    static constexpr std::string_view isShawarmaFriesPlateTutorialPlayed = "isShawarmaFriesPlateTutorialPlayed";
    static constexpr std::string_view isMandiRiceTutorialPlayed = "isMandiRiceTutorialPlayed";
    static constexpr std::string_view isMandiRiceStoveTutorialPlayed = "isMandiRiceStoveTutorialPlayed";
    static constexpr std::string_view isMandiMeatTutorialPlayed = "isMandiMeatTutorialPlayed";
    static constexpr std::string_view isMandiMeatStoveTutorialPlayed = "isMandiMeatStoveTutorialPlayed";
    static constexpr std::string_view isMandiPlateTutorialPlayed = "isMandiPlateTutorialPlayed";
    static constexpr std::string_view isMandiSaladTutorialPlayed = "isMandiSaladTutorialPlayed";
    static constexpr std::string_view isMandiSouceTutorialPlayed = "isMandiSouceTutorialPlayed";
    static constexpr std::string_view isCoffeeTutorialPlayed = "isCoffeeTutorialPlayed";
    static constexpr std::string_view hummusMachineClickedTutorialPlayed = "hummusMachineClickedTutorialPlayed";
    static constexpr std::string_view hummusClickedTutorialPlayed = "hummusClickedTutorialPlayed";
    // Noodels is the spelling in this flag and the stove flag below, while the plate, sauce and
    // herb flags write Noodles. All five belong to the same dish, so a search for one spelling
    // finds only part of them.
    static constexpr std::string_view isSkewerNoodelsTutorialPlayed = "isSkewerNoodelsTutorialPlayed";
    static constexpr std::string_view isSkewerNoodelsStoveTutorialPlayed = "isSkewerNoodelsStoveTutorialPlayed";
    static constexpr std::string_view isSkewerMeatTutorialPlayed = "isSkewerMeatTutorialPlayed";
    static constexpr std::string_view isSkewerMeatStoveTutorialPlayed = "isSkewerMeatStoveTutorialPlayed";
    static constexpr std::string_view isSkewerNoodlesPlateTutorialPlayed = "isSkewerNoodlesPlateTutorialPlayed";
    static constexpr std::string_view isNoodlesSouceTutorialPlayed = "isNoodlesSouceTutorialPlayed";
    static constexpr std::string_view isNoodlesHerbsTutorialPlayed = "isNoodlesHerbsTutorialPlayed";
    static constexpr std::string_view isTemporaRiceTutorialPlayed = "isTemporaRiceTutorialPlayed";
    static constexpr std::string_view isTemporaRiceStoveTutorialPlayed = "isTemporaRiceStoveTutorialPlayed";
    static constexpr std::string_view isTemporaMeatTutorialPlayed = "isTemporaMeatTutorialPlayed";
    static constexpr std::string_view isTemporaMeatStoveTutorialPlayed = "isTemporaMeatStoveTutorialPlayed";
    static constexpr std::string_view isTemporaPlateTutorialPlayed = "isTemporaPlateTutorialPlayed";
    // The vegetable is "Borkely" here but "Brokely" in the price key and BROKELY in the upgrade
    // prefix. Take each text from its constant; no single spelling serves all three.
    static constexpr std::string_view isTemporaBorkelyTutorialPlayed = "isTemporaBorkelyTutorialPlayed";
    static constexpr std::string_view isTemporaSouceTutorialPlayed = "isTemporaSouceTutorialPlayed";
    static constexpr std::string_view isThaiJuiceTutorialPlayed = "isThaiJuiceTutorialPlayed";
    // This value and the next begin with a capital S although the constants begin with a small s.
    // The hummus keys that play the same part begin with a small letter in both places.
    static constexpr std::string_view sweetStrawberryMachineClickedTutorialPlayed = "SweetStrawberryMachineClickedTutorialPlayed";
    static constexpr std::string_view strawberryClickedTutorialPlayed = "StrawberryClickedTutorialPlayed";
    // key(runTutorialForSideTarget, 2) gives "RunTutorialForSideTarget_2", the stored flag for the
    // rule against throwing items away. The message sent to the tutorial for that rule is
    // "UseForSidetutprial2". Both end in the rule number, but the first is a preference key and
    // the second is not.
    static constexpr std::string_view runTutorialForSideTarget = "RunTutorialForSideTarget_";
    static constexpr std::string_view energyTimeInMiliSecondsToStore = "energyTimeInMiliSecondsToStore";
    // The stored text says "Dor" where the constant says For. This and the key above belong to the
    // energy clock although they stand before its heading. Where a time in milliseconds is held as
    // text, it has to be parsed into a 64-bit number, since a signed 32-bit one runs out after
    // about 24.8 days.
    static constexpr std::string_view energyTimeInMiliSecondsForDifference = "energyTimeInMiliSecondsDorDifference";

    // Energy clock. The three *MiliSeconds* keys hold decimal strings.
    static constexpr std::string_view energyTimeToStore = "SaveSecStatusForEnergy";
    // Only the leading "is" and the word Store set this apart from the key for the difference
    // above. They are two entries, and writing one does not update the other.
    static constexpr std::string_view isEnergyTimeInMiliSecondsStoreForDifference = "isEnergyTimeInMiliSecondsStoreForDifference";
    // The text has "Save" where the constant has Saved, while differenceMinSavedForEnergy below
    // keeps the d in both.
    static constexpr std::string_view isCurrentTimeSavedForEnergy = "isCurrentTimeSaveForEnergy";
    static constexpr std::string_view energyDownStatus = "EnergyDownStatus";
    static constexpr std::string_view firstTimeGiveAssets = "firstTimeGiveAssets";
    static constexpr std::string_view isTimerRunningForEnergy = "isTimerRunningForEnergy";
    static constexpr std::string_view differenceMinSavedForEnergy = "differenceMinSavedForEnergy";
    // The daily spin and the subscription each have their own time key here, apart from the energy
    // times. Moving the energy clock forward or resetting it does not affect either of them.
    static constexpr std::string_view dailySpinInMiliSecondsToStore = "dailySpinInMiliSecondsToStore";
    static constexpr std::string_view subscriptionInMiliSecondsToStore = "subscriptionInMiliSecondsToStore";

    // Daily spin and 24-hour reward.
    static constexpr std::string_view isDailySpinForFirstTime = "isDailySpinForFirstTime";
    // The daily tasks described below compare against this date. A date kept as text can show by
    // simple inequality that the day has changed, but text order is not reliably time order, so
    // measuring a gap in days means parsing it first.
    static constexpr std::string_view LastDateSaved = "LastDateSaved";

    // Daily tasks: task type name + day [+ "CollectedReward"]; "LastDateSaved" is a short date string.
    static constexpr std::string_view DaysPassedForDailyChallenges = "DaysPassedForDailyChallenges";
    static constexpr std::string_view RandomTaskNoForDailyChallenges = "RandomTaskNoForDailyChallenges";
    // With the day as a part, every day gets a fresh entry: key(earnCoinsTask, 3) is "EarnCoins3"
    // and the next day is "EarnCoins4". Progress starts again without anything being cleared, and
    // the older entries stay in the store.
    static constexpr std::string_view upgradeItemsTask = "UpgradeItems";
    static constexpr std::string_view earnCoinsTask = "EarnCoins";
    static constexpr std::string_view serveCustomersTask = "ServeCustomers";
    static constexpr std::string_view serveDishesTask = "ServeDishes";
    static constexpr std::string_view serveDrinksTask = "ServeDrinks";
    static constexpr std::string_view useBoostsTask = "UseBoosts";
    static constexpr std::string_view trashDishesTask = "TrashDishes";
    // Goes after the day, as in key(earnCoinsTask, 3, CollectedReward),
    // "EarnCoins3CollectedReward". Putting it before the day would give another key, and a reward
    // already collected would look uncollected.
    static constexpr std::string_view CollectedReward = "CollectedReward";

    // Statistics and achievements.
    static constexpr std::string_view customerServingCounter = "CustomerServingCounter";
    static constexpr std::string_view dishServingCounter = "DishServingCounter";
    // Dishes have two counters, this one for achievements and "DishServingCounter" above, and
    // drinks have the same pair below. Code that counts a served dish has to update each counter
    // it means to change, because neither follows from the other.
    static constexpr std::string_view dishServingCounterForAchive = "dishServingCounterForAchive";
    // The capital R in "DRink" is in the stored text, while the achievement counter below begins
    // with a small "drink". Neither key can be made from the other by adding or removing the
    // ending.
    static constexpr std::string_view drinkServingCounter = "DRinkServingCounter";
    static constexpr std::string_view drinkServingCounterForAchive = "drinkServingCounterForAchive";
    static constexpr std::string_view wantMoreTimeCounter = "wantMoreTimeCounter";
    static constexpr std::string_view wantMoreCustomersCounter = "wantMoreCustomersCounter";
    static constexpr std::string_view achievementCollectCounter = "achievementCollectCounter";
    // The closing underscore separates the base from what follows: key(achievementCounter, 4) is
    // "achievementCounter_4". The key above, "achievementCollectCounter", has no underscore and is
    // a different entry.
    static constexpr std::string_view achievementCounter = "achievementCounter_";
    static constexpr std::string_view storeCompleteCollectCounter = "StoreCompleteCollectCounter";
    // "_Android" at the end of this text and the next is a fixed part of the key. It has to stay
    // on whatever platform the game runs, or the data would be taken as not yet loaded.
    static constexpr std::string_view isDataLoadedForPlayerAchievements = "LoadDataForAchievement_Android";
    static constexpr std::string_view isDataLoadedForOfferItems = "LoadDataForOfferItems_Android";

    // Settings, advertising and purchases. "SoundStatus" and "MusicStatus" read with default 1.
    static constexpr std::string_view soundStatus = "SoundStatus";
    static constexpr std::string_view musicStatus = "MusicStatus";
    // The stored text is "isSelectedSelected" and does not mention language at all, and the next
    // constant has nearly the same name but the text "isLanguageSelected". They are two entries,
    // so check which of them a given screen reads before changing either.
    static constexpr std::string_view isSeletedLanguage = "isSelectedSelected";
    static constexpr std::string_view isLanguageSelected = "isLanguageSelected";
    static constexpr std::string_view consentValue = "ConsentValue";
    static constexpr std::string_view isRemoveAds = "isAdsRemoved";
    // The advertising part has its own entry "RemoveAds" beside "isAdsRemoved" above. A change to
    // the ad-free state that writes just one of them leaves readers of the other with the old
    // answer.
    static constexpr std::string_view adsUtilityRemoveAds = "RemoveAds";
    static constexpr std::string_view adsPopupShowGamePlay = "adsPopupShowGamePlay";
    static constexpr std::string_view adsCounterForLevelComplete = "AdsCounterForLevelComplete";
    static constexpr std::string_view dialogueCounter = "DialogueCounter";
    static constexpr std::string_view callRateDialogue = "callRateDialogue";
    static constexpr std::string_view bgMusicVolume = "bgMusicVolume";
    // Both purchaser texts, this and the next, end in an underscore and use small letters with
    // underscores throughout, unlike the other keys in this group. Whatever follows is joined on
    // directly.
    static constexpr std::string_view isInappPurchaser = "is_inapp_purchaser_";
    static constexpr std::string_view isBoostPurchaser = "is_boost_purchaser_";
    // These four are plain words with no underscore at either end. Placed after a base such as
    // isBoostPurchaser, this one would give "is_boost_purchaser_NoBurnBoost". They are not the
    // stock keys, which begin with "TotalNumberOF".
    static constexpr std::string_view noBurnBoostName = "NoBurnBoost";
    static constexpr std::string_view instantCookBoostName = "InstantCookBoost";
    static constexpr std::string_view noAngryCustomerBoostName = "NoAngryCustomerBoost";
    static constexpr std::string_view doubleCoinsBoostName = "DoubleCoinsBoost";

    // Joins a key and its parts with no separator; numbers are written in plain decimal.
    template <class... Parts>
    static std::string key(std::string_view base, const Parts&... parts) {
        // Copies the base into an owned string, so the result stays valid after the arguments are
        // gone. The fold over the comma operator then runs strictly from left to right, which
        // keeps the parts in the order given; with no parts it does nothing and key(base) returns
        // the base. Since nothing marks the joins, different calls can give the same key:
        // key(levelNumber, 1, 2) and key(levelNumber, 12) are both "LevelNumber12".
        std::string out(base);
        (appendPart(out, parts), ...);
        // Returned by value, so each call builds a new string. A string_view made from the
        // temporary result would dangle once the full expression ends, so keep the string itself
        // if the key is needed later.
        return out;
    }

private:
    // Called by key once for each part, in order, and appends to the string that key owns. The
    // part is taken by reference, so neither literals nor strings are copied before they are
    // appended.
    template <class P>
    static void appendPart(std::string& out, const P& part) {
        // The choice is made during compilation and the branch not taken is never instantiated, so
        // text never reaches to_string. bool and char count as integral: true adds "1" and 'A'
        // adds "65", so pass a letter as text. A negative number keeps its sign, as in
        // "LevelNumber-1". Enums and floating-point values take the other branch and normally fail
        // to compile there; cast an enum to int first. A null character pointer must not be
        // passed, because string_view reads its length from it.
        if constexpr (std::is_integral_v<P>)
            out += std::to_string(part);
        else
            out += std::string_view(part);
    }
};
