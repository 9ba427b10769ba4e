#include "services/service_log.h"

#include <fstream>
#include <string>

#include "platform/files.h"
#include "platform/log.h"

namespace {
std::vector<eng::Json>& list() {
    static std::vector<eng::Json> events;
    return events;
}

void appendLine(const std::string& line) {
    static bool warned = false;
    const std::string& dir = eng::files::dataDir();
    if (dir.empty()) return;
    std::ofstream out(eng::files::dataPath(ServiceLog::kFileName), std::ios::app | std::ios::binary);
    if (out) out << line << '\n';
    if (!out && !warned) {
        // Once per run: the record is a convenience, a full disk must not flood the log.
        warned = true;
        eng::logWarning("ServiceLog: cannot append to " + std::string(ServiceLog::kFileName));
    }
}
}  // namespace

void ServiceLog::record(std::string_view service, std::string_view call, const eng::Json& details) {
    eng::Json e = eng::Json::object();
    e["service"] = service;
    e["call"] = call;
    if (details.is_object())
        for (auto it = details.begin(); it != details.end(); ++it) e[it.key()] = it.value();
    // Replace rather than throw on text that is not UTF-8: a trace must never stop play.
    appendLine(e.dump(-1, ' ', false, eng::Json::error_handler_t::replace));
    list().push_back(std::move(e));
}

const std::vector<eng::Json>& ServiceLog::events() { return list(); }

std::vector<eng::Json> ServiceLog::find(std::string_view service, std::string_view call) {
    std::vector<eng::Json> out;
    for (auto& e : list())
        if (e.value("service", "") == service && e.value("call", "") == call) out.push_back(e);
    return out;
}

void ServiceLog::clear() { list().clear(); }
