/*
 * Looks up texts through one installed translator and falls back to the English key. format()
 * translates the pattern before filling it in, and date() and thousands() go through format(), so
 * a language changes their layout by translating a pattern.
 */
#include "services/service_text.h"

#include <string>

namespace service_text {
namespace {
// Created on first call, so install() works even during another file's static initialisation.
Translator& slot() {
    static Translator t;
    return t;
}
}  // namespace

void install(Translator translator) { slot() = std::move(translator); }
bool installed() { return static_cast<bool>(slot()); }

std::string tr(std::string_view english) {
    if (auto& t = slot()) {
        // An empty text would leave a blank label: English reads better than nothing.
        if (auto text = t(english); text && !text->empty()) return *text;
    }
    return std::string(english);
}

std::string format(std::string_view english, std::initializer_list<std::string_view> args) {
    const std::string pattern = tr(english);
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        // "{n}" with a single digit; anything else is kept as written.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '0' &&
            pattern[i + 1] <= '9') {
            const size_t n = static_cast<size_t>(pattern[i + 1] - '0');
            // An index with no argument adds nothing. Inserted text is not scanned again, so
            // braces inside an argument stay as they are.
            if (n < args.size()) out += *(args.begin() + n);
            i += 2;
            continue;
        }
        out += pattern[i];
    }
    return out;
}

// For 9 March 2024 the English pattern gives "3/9/2024", and a translation "{4}.{3}.{2}" gives
// "09.03.2024".
std::string date(int year, int month, int day) {
    auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return format("{0}/{1}/{2}", {std::to_string(month), std::to_string(day), std::to_string(year), two(month), two(day)});
}

std::string thousands(long long value) {
    // Filling the pattern with two empty arguments leaves just the separator, "," in English.
    const std::string sep = format("{0},{1}", {"", ""});
    const bool negative = value < 0;
    // Negating as unsigned keeps the lowest long long valid, which has no positive counterpart.
    const unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(v);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in wherever a multiple of three digits remains: 1234567 gets one before
        // index 1 and index 4, giving "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += sep;
        out += digits[i];
    }
    return (negative ? "-" : "") + out;
}

}  // namespace service_text
