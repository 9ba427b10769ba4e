#pragma once
// Stand-in for the outside services (analytics, games service, social events): every call
// that would leave the device is written down instead, one JSON object a line in
// "service_events.jsonl" in the data folder, and kept in memory for tests. No network.
#include <string_view>
#include <vector>

#include "platform/json.h"

class ServiceLog {
public:
    static constexpr std::string_view kFileName = "service_events.jsonl";

    // Records {"service": service, "call": call, ...details}. `details` must be an object
    // or null; its members follow the two fixed ones.
    static void record(std::string_view service, std::string_view call, const eng::Json& details = {});

    static const std::vector<eng::Json>& events();
    // Events of one service and call, in order.
    static std::vector<eng::Json> find(std::string_view service, std::string_view call);
    static void clear();  // the in-memory list only
};
