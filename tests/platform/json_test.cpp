/*
 * Pins down how the JSON helpers behave on input that is missing, of the wrong type, out of range
 * or broken: they answer with a fallback, nullopt or an empty list instead of throwing. Getters
 * are tried on one parsed document, then the parser with its log line, the writer, the number and
 * text conversions, and finally JsonHelper's lists of typed items. The conversions are checked in
 * both directions, since text written for a float has to read back as the same bits.
 */
#include "platform/json.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "platform/log.h"

namespace {

namespace json = eng::json;
using eng::Json;

// Covers one member per kind of value. "big" is too large for an int but fits 64 bits, and "huge"
// fits neither but is still a valid float.
const char* kDoc = R"({
  "int": 42, "neg": -5, "whole": 3.0, "frac": 2.5, "big": 3000000000, "huge": 1e30,
  "str": "7", "yes": true, "nil": null, "list": [1, 2], "obj": {"a": 1}
})";

TEST(Json, GettersFallBackOnMissingOrWrongType) {
    auto doc = json::parse(kDoc);
    ASSERT_TRUE(doc);
    const Json& j = *doc;

    struct IntCase {
        const char* key;
        int expected;
    };
    // -1 is the fallback throughout.
    const IntCase ints[] = {{"int", 42},  {"neg", -5},  {"whole", 3}, {"frac", -1}, {"big", -1},  {"huge", -1},
                            {"str", -1},  {"yes", -1},  {"nil", -1},  {"list", -1}, {"obj", -1},  {"absent", -1}};
    // A number counts as an int only if it is whole and in range: 3.0 reads as 3, while 2.5 and
    // 3000000000 give the fallback instead of being cut or wrapped.
    for (auto& c : ints) EXPECT_EQ(json::getInt(j, c.key, -1), c.expected) << c.key;

    EXPECT_EQ(json::getInt64(j, "big", -1), 3000000000LL);
    EXPECT_EQ(json::getInt64(j, "huge", -1), -1);
    EXPECT_EQ(json::getInt64(j, "str", -1), -1);

    struct FloatCase {
        const char* key;
        float expected;
    };
    const FloatCase floats[] = {{"int", 42}, {"frac", 2.5f}, {"huge", 1e30f}, {"str", -1},
                                {"yes", -1}, {"nil", -1},    {"list", -1},    {"absent", -1}};
    for (auto& c : floats) EXPECT_EQ(json::getFloat(j, c.key, -1), c.expected) << c.key;
    EXPECT_EQ(json::getFloat(*json::parse(R"({"x": 1e300})"), "x", -1), -1);  // beyond a float

    EXPECT_TRUE(json::getBool(j, "yes", false));
    EXPECT_TRUE(json::getBool(j, "int", true));  // a number is not a bool
    EXPECT_FALSE(json::getBool(j, "str", false));

    EXPECT_EQ(json::getString(j, "str", "fb"), "7");
    EXPECT_EQ(json::getString(j, "int", "fb"), "fb");
    EXPECT_EQ(json::getString(j, "nil", "fb"), "fb");
    EXPECT_EQ(json::getString(j, "absent", "fb"), "fb");

    // Has to stop the test on failure, because the next line dereferences the pointer.
    ASSERT_NE(json::getMember(j, "obj"), nullptr);
    EXPECT_EQ(json::getInt(*json::getMember(j, "obj"), "a"), 1);
    EXPECT_EQ(json::getMember(j, "absent"), nullptr);

    // Reads on something that is not an object at all.
    for (const Json& notObject : {Json::array({1, 2}), Json(5), Json("s"), Json()}) {
        EXPECT_EQ(json::getMember(notObject, "a"), nullptr);
        EXPECT_EQ(json::getInt(notObject, "a", 9), 9);
        EXPECT_EQ(json::getString(notObject, "a", "fb"), "fb");
    }
}

TEST(Json, BrokenTextGivesNothingAndALogLine) {
    std::string lastLine;
    // The sink refers to a local variable, so it must be removed before the test returns. The loop
    // uses EXPECT checks, which let it run on to that reset.
    eng::setLogSink([&](eng::LogLevel, std::string_view m) { lastLine = m; });
    // The last text opens 100000 arrays without closing one; it has to end as an ordinary parse
    // failure and not by exhausting the stack.
    const std::string cases[] = {
        "", "   ", "{", "{\"a\":}", "[1, 2", "{'a': 1}", "{\"a\": 1,}", "nul", "\"\xff\xfe\"", "{\"a\": 1} trailing",
        std::string(100000, '['),
    };
    for (const auto& text : cases) {
        // Cleared for each text, so a line left by the previous case cannot satisfy the check.
        lastLine.clear();
        EXPECT_EQ(json::parse(text, "Offer.json"), std::nullopt) << text.substr(0, 40);
        EXPECT_NE(lastLine.find("Offer.json"), std::string::npos) << text.substr(0, 40);
    }
    eng::setLogSink({});
    EXPECT_TRUE(json::parse("[]"));
    EXPECT_TRUE(json::parse(" {\"a\": [1, {\"b\": null}]} \n"));
}

TEST(Json, DumpKeepsMemberOrderAndSurvivesBrokenUtf8) {
    Json j;
    // "zeta" goes in before "alpha", so sorting the members by name would show in the output.
    j["zeta"] = 1;
    j["alpha"] = "x";
    EXPECT_EQ(json::dump(j), R"({"zeta":1,"alpha":"x"})");
    EXPECT_NE(json::dump(j, true).find('\n'), std::string::npos);
    Json bad;
    // The byte 0xFF cannot occur in UTF-8, yet dump has to return text that parses again.
    bad["s"] = std::string("ok\xff");
    std::string text = json::dump(bad);
    EXPECT_TRUE(json::parse(text)) << text;
}

TEST(Json, FloatTextIsShortAndReadsBackExactly) {
    struct Case {
        float value;
        const char* text;  // nullptr: only the round trip is checked
    };
    // The text is the shortest that still identifies the float: a third needs eight digits. The
    // values without text probe the limits of the type, among them the smallest subnormal,
    // negative zero and the neighbour of 1, which differs from it in the last bit only.
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.5f, "1.5"},
        {100.f, "100"},
        {-2.75f, "-2.75"},
        {0.f, "0"},
        {1.f / 3.f, "0.33333334"},
        {16777216.f, nullptr},
        {123456.789f, nullptr},
        {1e-7f, nullptr},
        {FLT_MAX, nullptr},
        {FLT_MIN, nullptr},
        {std::numeric_limits<float>::denorm_min(), nullptr},
        {-0.f, nullptr},
        {std::nextafter(1.f, 2.f), nullptr},
    };
    for (const auto& c : cases) {
        std::string text = json::floatToString(c.value);
        if (c.text) {
            EXPECT_EQ(text, c.text);
        }
        auto back = json::parseFloat(text);
        ASSERT_TRUE(back) << text;
        uint32_t a, b;
        // Compares the raw bits, because == would treat 0 and -0 as equal.
        std::memcpy(&a, &c.value, 4);
        std::memcpy(&b, &*back, 4);
        EXPECT_EQ(a, b) << text;  // bit for bit, sign of zero included
    }
}

TEST(Json, NumberParsingNeverThrows) {
    struct IntCase {
        const char* text;
        std::optional<int> expected;
    };
    // Blanks around the number and a single sign are accepted, but the rest must be digits to the
    // end. 2147483647 is the largest int, so 2147483648 gives nullopt rather than wrapping round.
    const IntCase ints[] = {
        {"42", 42},         {"  42 \t\n", 42},  {"-7", -7},          {"+5", 5},
        {"0", 0},           {"2147483647", 2147483647},              {"-2147483648", INT32_MIN},
        {"2147483648", {}}, {"", {}},           {"   ", {}},         {"4 2", {}},
        {"42x", {}},        {"x42", {}},        {"1.0", {}},         {"0x10", {}},
        {"+-5", {}},        {"++5", {}},        {"-", {}},           {"99999999999999999999", {}},
    };
    for (auto& c : ints) EXPECT_EQ(json::parseInt(c.text), c.expected) << '"' << c.text << '"';

    EXPECT_EQ(json::parseInt64("63934358400000"), 63934358400000LL);
    EXPECT_EQ(json::parseInt64(" -9223372036854775808 "), INT64_MIN);
    EXPECT_EQ(json::parseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(json::parseInt64("12ms"), std::nullopt);

    struct FloatCase {
        const char* text;
        std::optional<float> expected;
    };
    // Names such as "nan" and "inf", hex notation and a decimal comma are refused. 1e40 is well
    // formed but beyond the largest float, about 3.4e38, so it gives nullopt and not infinity.
    const FloatCase floats[] = {
        {"1.5", 1.5f}, {" -2.25 ", -2.25f}, {"1e3", 1000.f}, {"+0.5", 0.5f}, {"3", 3.f},
        {"abc", {}},   {"", {}},            {"1,5", {}},     {"1.5.2", {}},  {"nan", {}},
        {"inf", {}},   {"-infinity", {}},   {"1e40", {}},    {"0x1p3", {}},
    };
    for (auto& c : floats) EXPECT_EQ(json::parseFloat(c.text), c.expected) << '"' << c.text << '"';
}

struct Entry {
    int id = 0;
    std::string name;
};
void to_json(Json& j, const Entry& e) { j = Json{{"id", e.id}, {"name", e.name}}; }
// at() throws on a missing member and get_to() on a wrong type, which is how a bad item makes
// itself known to the list reader.
void from_json(const Json& j, Entry& e) {
    j.at("id").get_to(e.id);
    j.at("name").get_to(e.name);
}

TEST(Json, HelperListsSkipBadItemsAndBrokenDocuments) {
    std::string text = eng::JsonHelper::toJson(std::vector<Entry>{{1, "a"}, {2, "b"}});
    auto back = eng::JsonHelper::fromJson<Entry>(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].name, "b");

    // The middle item has text where a number belongs and no name, so it is dropped. The others
    // keep their order, which puts id 3 at index 1.
    auto mixed = eng::JsonHelper::fromJson<Entry>(R"({"Items":[{"id":1,"name":"a"},{"id":"x"},{"id":3,"name":"c"}]})");
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_EQ(mixed[1].id, 3);
    // Items are only taken from an array under "Items", so a bare array, a number in its place or
    // another key yields an empty list.
    for (const char* broken : {"", "{", "[]", R"({"Items": 5})", R"({"Other": []})"})
        EXPECT_TRUE(eng::JsonHelper::fromJson<Entry>(broken).empty()) << broken;
}

}  // namespace
