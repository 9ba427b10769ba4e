#pragma once
// Work spread over a few threads for the moments that need it at once (a scene's first
// frame): every item is done when the call returns.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

namespace eng {

// Calls fn(item, lane) for every item below `count` on up to `lanes` threads, this one
// being lane 0. A thread that cannot be started leaves its share to the others.
template <class Fn>
void sideBySide(size_t count, int lanes, Fn&& fn) {
    std::atomic<size_t> next{0};
    auto work = [&](int lane) {
        for (size_t i; (i = next++) < count;) fn(i, lane);
    };
    std::vector<std::thread> others;
    for (int lane = 1; lane < lanes && size_t(lane) < count; ++lane) {
        try {
            others.emplace_back(work, lane);
        } catch (const std::system_error&) {
            break;
        }
    }
    work(0);
    for (std::thread& t : others) t.join();
}

// Threads worth using for such work here: half the cores (at most 8), so the rest of the
// machine keeps the others.
inline int sideBySideLanes() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores >= 4 ? int(std::min(cores / 2, 8u)) : 1;
}

}  // namespace eng
