// The services' texts: English without a translator, the player's language with one, and
// numbers and dates placed as that language writes them.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "services/service_text.h"

namespace {

// Installs a translator that looks keys up in a table the test fills. The lookup happens at each
// call, so entries added after useTable still count.
struct ServiceText : ::testing::Test {
    // std::less<> lets find take a string_view without first building a string.
    std::map<std::string, std::string, std::less<>> table;
    void useTable() {
        service_text::install([this](std::string_view key) -> std::optional<std::string> {
            auto it = table.find(key);
            if (it == table.end()) return std::nullopt;
            return it->second;
        });
    }
    // The installed translator captures this fixture, so it must be gone before the fixture is.
    void TearDown() override { service_text::install(nullptr); }
};

TEST_F(ServiceText, WithoutATranslatorOrAnAnswerTheEnglishShows) {
    EXPECT_FALSE(service_text::installed());
    EXPECT_EQ(service_text::tr("Skip"), "Skip");
    EXPECT_EQ(service_text::format("Reward in {0} s", {"5"}), "Reward in 5 s");
    useTable();
    table["Quit"] = "";  // an empty translation would leave a blank label
    EXPECT_EQ(service_text::tr("Skip"), "Skip");
    EXPECT_EQ(service_text::tr("Quit"), "Quit");
}

TEST_F(ServiceText, ALanguageMayPutTheFilledInPartsInItsOwnOrder) {
    useTable();
    // The English pattern is itself the key. The translation names {1} first, so the arguments 1,
    // 2 and Chef come out with the 2 in front.
    table["{0} of {1} unlocked  -  {2}"] = "{1}개 중 {0}개 달성  -  {2}";
    table["Reward in {0} s"] = "Награда через {0} с, {9}{";  // a slot with no argument stays empty
    EXPECT_EQ(service_text::format("{0} of {1} unlocked  -  {2}", {"1", "2", "Chef"}), "2개 중 1개 달성  -  Chef");
    EXPECT_EQ(service_text::format("Reward in {0} s", {"3"}), "Награда через 3 с, {");
}

TEST_F(ServiceText, DatesAndThousandsFollowTheLanguage) {
    struct Case {
        const char* datePattern;
        const char* separator;
        const char* date;
        const char* number;
    };
    // Slots 0 to 2 are month, day and year; 3 and 4 are month and day padded to two digits, so the
    // second pattern turns 5 January into 05.01.2027. The separator pattern joins digit groups and
    // is applied once for each break.
    const Case cases[] = {
        {"{0}/{1}/{2}", "{0},{1}", "1/5/2027", "-1,234,567"},      // as English writes them
        {"{4}.{3}.{2}", "{0}\u00a0{1}", "05.01.2027", "-1\u00a0234\u00a0567"},
        {"{2}. {0}. {1}.", "{0}.{1}", "2027. 1. 5.", "-1.234.567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.datePattern);
        table["{0}/{1}/{2}"] = c.datePattern;
        table["{0},{1}"] = c.separator;
        useTable();
        EXPECT_EQ(service_text::date(2027, 1, 5), c.date);
        EXPECT_EQ(service_text::thousands(-1234567), c.number);
    }
    table.clear();
    EXPECT_EQ(service_text::thousands(999), "999");
    // INT64_MIN has no positive counterpart in 64 bits, so the digits cannot be had by simply
    // negating the value.
    EXPECT_EQ(service_text::thousands(INT64_MIN), "-9,223,372,036,854,775,808");
}

}  // namespace
