/*
 * The constructor binds and listens before it starts the thread, so a client may connect as soon
 * as the object exists. From then on serve() accepts connections in turn, and answer() reads the
 * request head, looks up the path and writes the response. The owner and the thread share stop_
 * and served_ while it runs, which is why both are atomic.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: canned answers by path, served one connection
// at a time on a thread of its own, stopped (and joined) when the object goes. It answers
// at most `maxConnections` requests and never waits longer than a few seconds on anything.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

namespace testing_support {

class LoopbackHttp {
public:
    struct Route {
        int status = 200;
        std::string contentType = "text/plain; charset=utf-8";
        std::string body;
        int delayMs = 0;  // wait this long before answering
    };

    explicit LoopbackHttp(std::map<std::string, Route> routes, int maxConnections = 16)
        : routes_(std::move(routes)), maxConnections_(maxConnections) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one, which is read back below.
        a.sin_port = 0;
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        // If either call fails, no thread starts and port() stays 0.
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd_, 8) == 0) {
            socklen_t len = sizeof a;
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
            port_ = ntohs(a.sin_port);
            thread_ = std::thread([this] { serve(); });
        }
    }
    ~LoopbackHttp() {
        // The thread must end before the socket is closed, as it still polls and accepts on it.
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) ::close(fd_);
    }
    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int served() const { return served_; }

    // A loopback port with nothing listening on it (connections are refused).
    static int closedPort() {
        // Binds to a port of the system's choosing without ever listening, then gives it up and
        // returns its number.
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        ::close(fd);
        return ntohs(a.sin_port);
    }

private:
    void serve() {
        while (!stop_ && served_ < maxConnections_) {
            pollfd p{fd_, POLLIN, 0};
            // Wakes every 50 ms without a connection, so a stop is noticed soon.
            if (::poll(&p, 1, 50) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            // Counted on accept, so a connection that sends no usable request counts too.
            ++served_;
            answer(c);
            ::close(c);
        }
    }
    void answer(int c) {
        std::string req;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        char buf[1024];
        // Reads up to the blank line that ends the request head, but at most about 8 KB and for
        // two seconds. A request body is not waited for.
        while (req.find("\r\n\r\n") == std::string::npos && req.size() < 8192 &&
               std::chrono::steady_clock::now() < until && !stop_) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) return;
            req.append(buf, static_cast<size_t>(n));
        }
        // The path lies between the first two spaces: GET /a HTTP/1.1 gives /a. A query string
        // stays part of it and has to be in the route's key.
        const auto sp1 = req.find(' ');
        const auto sp2 = req.find(' ', sp1 + 1);
        if (sp1 == std::string::npos || sp2 == std::string::npos) return;
        auto it = routes_.find(req.substr(sp1 + 1, sp2 - sp1 - 1));
        Route r = it != routes_.end() ? it->second : Route{404, "text/plain", "not found", 0};
        // Sleeps in steps of 20 ms to notice a stop, so a delay of 50 becomes 60.
        for (int waited = 0; waited < r.delayMs && !stop_; waited += 20)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::string out = "HTTP/1.1 " + std::to_string(r.status) + " X\r\n";
        // An empty content type leaves the header out altogether.
        if (!r.contentType.empty()) out += "Content-Type: " + r.contentType + "\r\n";
        out += "Content-Length: " + std::to_string(r.body.size()) + "\r\nConnection: close\r\n\r\n" + r.body;
        for (size_t sent = 0; sent < out.size() && !stop_;) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
            // that has hung up into an error return instead of a signal that would end the test
            // program.
            ssize_t n = ::send(c, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    std::map<std::string, Route> routes_;
    int maxConnections_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> served_{0};
    std::thread thread_;
};

}  // namespace testing_support
