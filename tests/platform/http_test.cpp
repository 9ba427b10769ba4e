// Short text downloads against a server on the loopback address that each test starts.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/http.h"
#include "platform/text_layout.h"
#include "support/loopback_http.h"

namespace {

using testing_support::LoopbackHttp;

TEST(HttpText, PlainAnswerArrivesWithItsTypeAndStatus) {
    LoopbackHttp server({{"/p.txt", {200, "text/plain; charset=utf-8", "Hello, cooks!"}}});
    // The request holds the address, the time limit in seconds and the largest body accepted, in
    // bytes.
    auto r = eng::http::getBlocking({server.url("/p.txt"), 2.0, 1024});
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "Hello, cooks!");
    EXPECT_EQ(r.contentType, "text/plain; charset=utf-8");
}

TEST(HttpText, FailuresCarryNoBody) {
    // The answers are keyed by path; the optional fourth value delays the answer, in milliseconds.
    LoopbackHttp server({{"/big", {200, "text/plain", std::string(5000, 'a')}},
                         {"/gone", {404, "text/plain", "missing"}},
                         {"/slow", {200, "text/plain", "late", 3000}}});
    struct Case {
        const char* name;
        std::string url;
        std::string errorHas;
    };
    // An empty errorHas asks only that some error text is given, since the wording for a refused
    // connection or another protocol is left open. The body of 5000 bytes is well above the cap of
    // 1024, and the 404 answer must not pass its page on as a body.
    const Case cases[] = {
        {"larger than the cap", server.url("/big"), "larger than"},
        {"error status", server.url("/gone"), "404"},
        {"refused", "http://127.0.0.1:" + std::to_string(LoopbackHttp::closedPort()) + "/x", ""},
        {"other protocol", "file:///etc/hostname", ""},
    };
    for (auto& c : cases) {
        auto r = eng::http::getBlocking({c.url, 2.0, 1024});
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_TRUE(r.body.empty()) << c.name;
        EXPECT_FALSE(r.error.empty()) << c.name;
        if (!c.errorHas.empty()) {
            EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << c.name << ": " << r.error;
        }
    }
    // A server slower than the time limit: the request gives up at the limit.
    const auto t0 = std::chrono::steady_clock::now();
    auto r = eng::http::getBlocking({server.url("/slow"), 0.4, 1024});
    const auto took = std::chrono::steady_clock::now() - t0;
    EXPECT_FALSE(r.ok);
    // The limit is 0.4 seconds and the answer comes after 3, so staying under 2.5 shows that the
    // request gave up instead of waiting, with room for a slow machine.
    EXPECT_LT(took, std::chrono::milliseconds(2500));
}

TEST(HttpText, PollingNeverBlocksTheFrame) {
    LoopbackHttp server({{"/slow", {200, "text/plain", "late", 300}}});
    eng::http::TextRequest req({server.url("/slow"), 2.0, 1024});
    int frames = 0;
    const auto t0 = std::chrono::steady_clock::now();
    // The frame count ends the loop even if the request never finishes.
    while (!req.poll() && frames < 100000) {
        const auto f0 = std::chrono::steady_clock::now();
        ++frames;
        EXPECT_LT(std::chrono::steady_clock::now() - f0, std::chrono::milliseconds(100));
        // A short pause between polls; without it the loop could use up its 100000 turns before
        // the delayed answer arrives.
        req.waitForActivity(5);
    }
    EXPECT_TRUE(req.response().ok) << req.response().error;
    EXPECT_GT(frames, 3);  // it took several polls, not one long wait
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
}

TEST(CleanPlainText, KeepsTextRemovesControlsRejectsBrokenBytes) {
    struct Case {
        const char* name;
        std::string in;
        std::optional<std::string> out;
    };
    // The control case is built from split literals because \x01 followed directly by b would read
    // as one longer hex escape; its length of 10 counts both control bytes and the escape byte.
    // Only the escape byte itself goes, so "[31m" stays as text. \xC3 announces a second byte that
    // "(" cannot be, and \xC0\xAF is a two-byte spelling of a one-byte character, which UTF-8
    // forbids. Text with nothing left after trimming gives nullopt, not an empty string.
    const Case cases[] = {
        {"plain", "We track levels.", "We track levels."},
        {"line breaks kept, CR LF joined", "a\r\nb\rc\nd\te", "a\nb\nc\nd\te"},
        {"controls removed", std::string("a\x01" "b\x1b[31mc\x7f", 10) + "d", "ab[31mcd"},
        {"bidi overrides removed", "abc\u202Edef", "abcdef"},
        {"non-Latin kept", "ข้อมูล 日本語 Русский", "ข้อมูล 日本語 Русский"},
        {"trimmed", "  \n hi \n ", "hi"},
        {"broken UTF-8", "abc\xC3(", std::nullopt},
        {"overlong encoding", "\xC0\xAF", std::nullopt},
        {"only blanks", " \n\t ", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (auto& c : cases) EXPECT_EQ(eng::text::cleanPlainText(c.in), c.out) << c.name;
}

}  // namespace
