/*
 * Wraps JSON parsing, writing and member reads so that bad input yields nullopt or a fallback
 * instead of an exception. The typed getters all look up their member through getMember(), and the
 * integer ones then pass it to integerOf() for the range check. Numbers held in plain text take a
 * separate path through parseWhole(), which the three parse functions share.
 */
#include "platform/json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/log.h"

namespace eng::json {
namespace {

std::string_view trimSpaces(std::string_view s) {
    // Spelled out instead of calling isspace(), which depends on the locale and is undefined for
    // negative char values.
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// from_chars takes no leading '+'; allow one in front of a digit or a point.
std::string_view dropPlus(std::string_view s) {
    // "+5" becomes "5", while "+-5" and a lone "+" keep their sign and are then rejected by
    // from_chars().
    if (s.size() >= 2 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

template <class T>
std::optional<T> parseWhole(std::string_view s) {
    s = dropPlus(trimSpaces(s));
    if (s.empty()) return std::nullopt;
    T value{};
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    // Stopping short of the end is a failure, so "12abc" is refused, and so is "3.0" when read as
    // an int. Out-of-range values arrive as an error code.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// An integral member in range of T; whole-valued floats (e.g. 3.0 from a hand edit) count.
template <class T>
std::optional<T> integerOf(const Json& v) {
    // Must come before the signed test, which is true for unsigned values as well; reading 2^63 as
    // int64_t there would give a wrong number.
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
        return static_cast<T>(u);
    }
    if (v.is_number_integer()) {
        auto i = v.get<int64_t>();
        if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max()) return std::nullopt;
        return static_cast<T>(i);
    }
    if (v.is_number_float()) {
        double d = v.get<double>();
        // The bounds are powers of two, so both comparisons are exact.
        constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
        constexpr double hi = -lo;  // max + 1
        // For int the bounds are -2147483648 and 2147483648, the upper one excluded. 3.0 gives 3,
        // but 3.5 and 2147483648.0 give nullopt. Comparing with max itself would not do for
        // int64_t, whose maximum has no exact double.
        if (!std::isfinite(d) || d != std::trunc(d) || d < lo || d >= hi) return std::nullopt;
        return static_cast<T>(d);
    }
    return std::nullopt;
}

}  // namespace

std::optional<Json> parse(std::string_view text, std::string_view what) {
    try {
        Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        // With exceptions turned off, a syntax error comes back as a discarded value.
        if (j.is_discarded()) {
            logWarning(std::string(what) + ": not valid JSON");
            return std::nullopt;
        }
        return j;
    } catch (const std::exception& e) {
        logWarning(std::string(what) + ": not valid JSON (" + e.what() + ")");
        return std::nullopt;
    }
}

std::string dump(const Json& j, bool pretty) {
    try {
        // Broken UTF-8 in a string is replaced rather than thrown about.
        return j.dump(pretty ? 2 : -1, ' ', false, Json::error_handler_t::replace);
    } catch (const std::exception& e) {
        logError(std::string("json dump failed: ") + e.what());
        // Callers still get valid JSON, so a failed dump cannot be told from a real null by its
        // text.
        return "null";
    }
}

// The pointer refers into obj, so it is good only while obj lives and is not modified.
const Json* getMember(const Json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(std::string(key));
    return it == obj.end() ? nullptr : &*it;
}

int getInt(const Json& obj, std::string_view key, int fallback) {
    const Json* v = getMember(obj, key);
    // value_or() treats an unusable value like a missing one: 1.5 gives the fallback and is not
    // cut to 1.
    return v ? integerOf<int>(*v).value_or(fallback) : fallback;
}

int64_t getInt64(const Json& obj, std::string_view key, int64_t fallback) {
    const Json* v = getMember(obj, key);
    return v ? integerOf<int64_t>(*v).value_or(fallback) : fallback;
}

float getFloat(const Json& obj, std::string_view key, float fallback) {
    const Json* v = getMember(obj, key);
    if (!v || !v->is_number()) return fallback;
    auto f = static_cast<float>(v->get<double>());
    // A double too large for a float, such as 1e300, turns infinite in the cast and gives the
    // fallback.
    return std::isfinite(f) ? f : fallback;
}

bool getBool(const Json& obj, std::string_view key, bool fallback) {
    const Json* v = getMember(obj, key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::string getString(const Json& obj, std::string_view key, std::string_view fallback) {
    const Json* v = getMember(obj, key);
    if (v && v->is_string()) return v->get<std::string>();
    return std::string(fallback);
}

std::string floatToString(float f) {
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, f);
    if (ec != std::errc()) return "0";
    return std::string(buf, ptr);
}

std::optional<int> parseInt(std::string_view s) { return parseWhole<int>(s); }

std::optional<int64_t> parseInt64(std::string_view s) { return parseWhole<int64_t>(s); }

std::optional<float> parseFloat(std::string_view s) {
    // from_chars() accepts the words "nan" and "inf", so they need the test below; "1e50" already
    // fails here as out of range.
    auto f = parseWhole<float>(s);
    // "nan" and "inf" are not numbers a price or a timer can use.
    if (f && !std::isfinite(*f)) return std::nullopt;
    return f;
}

}  // namespace eng::json
