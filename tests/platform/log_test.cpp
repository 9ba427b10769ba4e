/*
 * Checks what log calls put into the log file, on stderr and into a sink callback, first from one
 * thread and then from eight at once. The file, the verbosity and the sink are process-wide
 * settings, so a test sets them, logs while stderr is captured, and sets them again before it
 * ends. The file is read back only after logging to it has finished.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "temp_dir.h"

namespace {

TEST(Log, FileGetsEveryLevelWhileStderrSkipsQuietDebug) {
    sk_test::TempDir dir;
    const std::string path = dir / "log.txt";
    eng::setLogFile(path);
    eng::setLogVerbose(false);
    testing::internal::CaptureStderr();
    eng::debugLog("quiet detail");
    eng::logInfo("started");
    eng::logWarning("odd");
    eng::logError("broken");
    std::string err = testing::internal::GetCapturedStderr();
    eng::setLogFile("");

    EXPECT_EQ(err, "[info] started\n[warning] odd\n[error] broken\n");
    std::ifstream in(path);
    std::stringstream file;
    file << in.rdbuf();
    EXPECT_EQ(file.str(), "[debug] quiet detail\n[info] started\n[warning] odd\n[error] broken\n");

    eng::setLogVerbose(true);
    testing::internal::CaptureStderr();
    eng::debugLog("loud detail");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[debug] loud detail\n");
    eng::setLogVerbose(false);
}

TEST(Log, LinesFromManyThreadsStayWhole) {
    sk_test::TempDir dir;
    const std::string path = dir / "log.txt";
    eng::setLogFile(path);
    std::vector<std::string> sunk;
    // The vector has no lock of its own, so this relies on the log calling the sink for one line
    // at a time.
    eng::setLogSink([&](eng::LogLevel, std::string_view m) { sunk.emplace_back(m); });
    testing::internal::CaptureStderr();
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) eng::logInfo("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    }
    for (auto& th : threads) th.join();
    testing::internal::GetCapturedStderr();
    eng::setLogSink({});
    eng::setLogFile("");

    // 8 threads times 200 lines give 1600 distinct strings. A set ignores the order in which the
    // threads got in, yet a torn or mixed line still shows up as an unexpected entry.
    std::set<std::string> expected;
    for (int t = 0; t < 8; ++t)
        for (int i = 0; i < 200; ++i) expected.insert("[info] thread " + std::to_string(t) + " line " + std::to_string(i));
    std::ifstream in(path);
    std::set<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.insert(line);
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(sunk.size(), expected.size());
}

}  // namespace
