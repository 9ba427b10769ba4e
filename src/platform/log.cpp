/*
 * Sends each message as one tagged line to stderr and an optional file, and untagged to an
 * optional sink. The setters and log() share one LogState and take its mutex, so outputs can be
 * changed while other threads log.
 */
#include "platform/log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace eng {
namespace {

struct LogState {
    // Recursive so that a sink which itself logs cannot deadlock its own thread.
    std::recursive_mutex mutex;
    FILE* file = nullptr;
    bool verbose = false;
    std::function<void(LogLevel, std::string_view)> sink;
};

LogState& state() {
    // Built on first use, so logging works even from another file's static initialisers.
    static LogState s;
    return s;
}

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

}  // namespace

void log(LogLevel level, std::string_view message) {
    std::string line;
    // The longest tag, "[warning] ", plus the newline takes 11 characters.
    line.reserve(message.size() + 12);
    line += '[';
    line += levelName(level);
    line += "] ";
    line += message;
    line += '\n';

    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (level != LogLevel::Debug || s.verbose) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fflush(stderr);
    }
    if (s.file) {
        std::fwrite(line.data(), 1, line.size(), s.file);
        // Flushed per line: the last lines before a crash are the ones that matter.
        std::fflush(s.file);
    }
    // Runs with the mutex held, so a slow sink holds up other threads that log.
    if (s.sink) s.sink(level, message);
}

void setLogFile(const std::string& path) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) {
        std::fclose(s.file);
        s.file = nullptr;
    }
    if (path.empty()) return;
    // "a" keeps earlier lines; "e" closes the file in programs started by exec.
    s.file = std::fopen(path.c_str(), "ae");
    if (!s.file) {
        std::string line = "[warning] could not open the log file " + path + "\n";
        // Written directly, so the sink does not see this line.
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
}

void setLogVerbose(bool verbose) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.verbose = verbose;
}

void setLogSink(std::function<void(LogLevel, std::string_view)> sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

}  // namespace eng
