#pragma once
// The texts the local services show on their own screens, in the player's language. The game
// installs a translator at start; with none (the services' own tests), or for a text the
// translator does not know, the English text shows. The English text is also the key.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace service_text {

// The text of a key in the player's language, or nothing when it has none.
using Translator = std::function<std::optional<std::string>(std::string_view key)>;

// An empty translator removes the one installed.
void install(Translator translator);
bool installed();

// The text of `english` in the player's language.
std::string tr(std::string_view english);
// The same for a text with "{0}", "{1}", ... in it, each filled with its argument after the
// lookup, so a language can put them in its own order.
std::string format(std::string_view english, std::initializer_list<std::string_view> args);
// A date as the player's language writes it. Its pattern's key is "{0}/{1}/{2}": {0} the month,
// {1} the day, {2} the year, {3} and {4} the month and day with two digits.
std::string date(int year, int month, int day);
// A whole number with the player's language's thousands separator (the key "{0},{1}").
std::string thousands(long long value);

}  // namespace service_text
