#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

// The game's debug log: stderr and a file in the data folder.
void log(LogLevel level, std::string_view message);
inline void debugLog(std::string_view message) { log(LogLevel::Debug, message); }
inline void logInfo(std::string_view message) { log(LogLevel::Info, message); }
inline void logWarning(std::string_view message) { log(LogLevel::Warning, message); }
inline void logError(std::string_view message) { log(LogLevel::Error, message); }

// Opens (appending) the log file; lines before this go to stderr only.
void setLogFile(const std::string& path);
// Debug lines are printed to stderr only when verbose; they always reach the file and the sink.
void setLogVerbose(bool verbose);
// Tests capture log lines through a sink; pass an empty function to remove it.
void setLogSink(std::function<void(LogLevel, std::string_view)> sink);

}  // namespace eng
