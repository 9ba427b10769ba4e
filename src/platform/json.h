#pragma once
// JSON on nlohmann::ordered_json, with reads that never throw.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

using Json = nlohmann::ordered_json;

namespace json {
// Parses text; nullopt (and a log line naming `what`) on a syntax error.
std::optional<Json> parse(std::string_view text, std::string_view what = "json");
std::string dump(const Json& j, bool pretty = false);

// Typed member reads with a fallback: a missing member or a member of the wrong type gives
// the fallback and never throws. Integer reads take whole-valued floats (3.0) in range; a value
// out of the type's range is the wrong type.
int getInt(const Json& obj, std::string_view key, int fallback = 0);
int64_t getInt64(const Json& obj, std::string_view key, int64_t fallback = 0);
float getFloat(const Json& obj, std::string_view key, float fallback = 0);
bool getBool(const Json& obj, std::string_view key, bool fallback = false);
std::string getString(const Json& obj, std::string_view key, std::string_view fallback = "");
const Json* getMember(const Json& obj, std::string_view key);  // nullptr when missing

// Shortest text that reads back to the same 32-bit float.
std::string floatToString(float f);

// Number parsing that never throws: whole text must be a number (spaces around and a leading '+'
// allowed). parseFloat refuses "nan" and "inf" and values beyond a float.
std::optional<int> parseInt(std::string_view s);
std::optional<int64_t> parseInt64(std::string_view s);
std::optional<float> parseFloat(std::string_view s);
}  // namespace json

// The one-array-field wrapper for lists of records: {"Items": [ ... ]}.
struct JsonHelper {
    template <class T>
    static std::string toJson(const std::vector<T>& items, bool pretty = false) {
        Json j;
        j["Items"] = Json::array();
        for (auto& it : items) j["Items"].push_back(Json(it));
        return j.dump(pretty ? 2 : -1);
    }
    // Items that fail to convert are skipped; a broken document gives an empty list.
    template <class T>
    static std::vector<T> fromJson(std::string_view text) {
        std::vector<T> out;
        auto j = json::parse(text, "JsonHelper");
        if (!j || !j->is_object()) return out;
        auto* items = json::getMember(*j, "Items");
        if (!items || !items->is_array()) return out;
        for (auto& e : *items) {
            try {
                out.push_back(e.get<T>());
            } catch (const std::exception&) {
            }
        }
        return out;
    }
};

}  // namespace eng
