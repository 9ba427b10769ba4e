#pragma once
// Short text downloads over HTTP(S), polled from the frame loop so nothing blocks: a request
// is started, then `poll()` is called once a frame until it reports done. Only http and
// https are spoken (also after redirects), the whole exchange has a time limit, and a body
// larger than the cap is a failure rather than a truncated text.
#include <cstddef>
#include <memory>
#include <string>

namespace eng::http {

struct Request {
    std::string url;
    double timeoutSeconds = 5;        // connect, send and receive together
    size_t maxBytes = 16 * 1024;      // a longer body fails
};

struct Response {
    bool ok = false;          // a 2xx answer whose body fit the cap
    long status = 0;          // HTTP status, 0 when none arrived
    std::string contentType;  // as sent, empty when absent
    std::string body;
    std::string error;  // why it failed, for the log
};

class TextRequest {
public:
    explicit TextRequest(Request request);
    ~TextRequest();
    TextRequest(const TextRequest&) = delete;
    TextRequest& operator=(const TextRequest&) = delete;

    // Moves the transfer on without waiting; true once it has finished (either way).
    bool poll();
    bool done() const { return done_; }
    // Sleeps until the transfer has something to do, at most ms milliseconds.
    void waitForActivity(int ms);
    const Response& response() const { return response_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Response response_;
    bool done_ = false;
    void finish(int curlCode);
};

// Waits for the whole answer (tools and tests).
Response getBlocking(const Request& request);

}  // namespace eng::http
