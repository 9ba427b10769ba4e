// Plays every job of the campaign headless with the kitchen bot and writes a report: one line
// per job (won or lost, score against target, the margin, game seconds used, taps) and a
// summary line, which it also prints.
//   campaign_report [--out FILE.csv] [--levels FIRST-LAST] [--workers N] [--quiet]
// With more than one worker, levels are shared out to child processes (the game keeps
// process-wide services, so one engine per thread is not safe); each still plays every job
// in a fresh engine, and the report comes out in level order, the same as a serial run's.
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/game_data_design.h"
#include "core/items_economy.h"
#include "platform/engine.h"
#include "scenes/campaign.h"
#include "scenes/gameplay_scene.h"

namespace {

constexpr int kMaxDefaultWorkers = 8;

std::unique_ptr<eng::Engine> freshEngine(const std::string& dataDir) {
    eng::EngineOptions o;
    o.headless = true;
    o.memoryPrefs = true;
    o.seed = 12345;
    o.dataDir = dataDir;
    return std::make_unique<eng::Engine>(o);
}

int usage(const char* self) {
    std::fprintf(stderr, "usage: %s [--out FILE.csv] [--levels FIRST-LAST] [--workers N] [--quiet]\n", self);
    return 2;
}

// Plays every job of one level. The upgrade flags of a restaurant are read once, by the
// first level of it that this process plays.
class LevelPlayer {
public:
    explicit LevelPlayer(std::string dataDir) : dataDir_(std::move(dataDir)) {}

    std::vector<JobResult> play(int level) {
        int jobs = 0, restaurant = -1;
        {
            // A scratch engine reads the table, and the kitchen's upgrade flags once per
            // restaurant; each job then starts from a new engine, as a test does.
            auto scratch = freshEngine(dataDir_);
            ensureLevelServices();
            scratch->step(1.0 / 60);
            if (auto* eco = ItemsEconomy::instance()) jobs = eco->levelTable().jobCount(level);
            restaurant = restaurantOfLevel(level);
            if (restaurant >= 0 && !keys_.count(restaurant))
                keys_[restaurant] = kitchenUpgradeKeys(*scratch, restaurant);
        }
        std::vector<JobResult> out;
        for (int job = 1; job <= jobs; ++job) {
            auto engine = freshEngine(dataDir_);
            out.push_back(playJob(*engine, level, job, keys_[restaurant]));
        }
        return out;
    }

private:
    std::string dataDir_;
    std::map<int, std::vector<UpgradeKey>> keys_;  // by restaurant
};

void show(const JobResult& r, bool quiet) {
    if (!quiet) std::printf("%s\n", reportLine(r).c_str());
    if (!r.won() && !r.lastTaps.empty())
        std::fprintf(stderr, "level %d job %d %s; last taps: %s\n", r.level, r.job, r.verdict.c_str(),
                     r.lastTaps.c_str());
}

// A result crosses from a worker to the parent as one line of tab-separated fields; the game
// seconds go as a hexadecimal float so the parent prints exactly what the worker measured.
std::string encode(const JobResult& r) {
    char seconds[64];
    std::snprintf(seconds, sizeof seconds, "%a", r.seconds);
    std::string line = "J\t" + std::to_string(r.level) + "\t" + std::to_string(r.job) + "\t" +
                       std::to_string(r.restaurant) + "\t" + r.verdict + "\t" + r.goal + "\t" +
                       std::to_string(r.score) + "\t" + std::to_string(r.target) + "\t" + seconds + "\t" +
                       std::to_string(r.taps) + "\t" + r.lastTaps;
    std::replace(line.begin() + 2, line.end(), '\n', ' ');
    return line + "\n";
}

bool decode(const std::string& line, JobResult& r) {
    std::vector<std::string> f;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) f.push_back(field);
    if (f.size() == 10) f.emplace_back();  // no last taps
    if (f.size() != 11 || f[0] != "J") return false;
    bool good = true;
    auto number = [&](const std::string& s) {
        int v = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        good = good && ec == std::errc() && end == s.data() + s.size();
        return v;
    };
    r.level = number(f[1]);
    r.job = number(f[2]);
    r.restaurant = number(f[3]);
    r.verdict = f[4];
    r.goal = f[5];
    r.score = number(f[6]);
    r.target = number(f[7]);
    char* end = nullptr;
    r.seconds = std::strtod(f[8].c_str(), &end);
    good = good && end && *end == 0;
    r.taps = number(f[9]);
    r.lastTaps = f[10];
    return good && r.level > 0 && r.job > 0;
}

bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A worker takes the next unplayed level from the shared counter until none is left, and
// reports each job, then "L level" once the level is whole.
[[noreturn]] void workerMain(std::atomic<int>& next, int last, int fd, const std::string& dataDir) {
    std::filesystem::create_directories(dataDir);
    LevelPlayer player(dataDir);
    int status = 0;
    for (int level = next.fetch_add(1); level <= last; level = next.fetch_add(1)) {
        std::string text;
        for (auto& r : player.play(level)) text += encode(r);
        text += "L\t" + std::to_string(level) + "\n";
        if (!writeAll(fd, text)) {
            status = 1;
            break;
        }
    }
    ::close(fd);
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    std::fflush(nullptr);
    ::_exit(status);
}

struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;  // the part of a line not yet ended
};

// Plays levels first..last with `count` child processes; false (with a message) when one of
// them failed, so the report would miss jobs.
bool playInWorkers(int first, int last, int count, const std::string& dataDir, bool quiet,
                   std::vector<JobResult>& results) {
    void* shared = ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        std::perror("campaign_report: mmap");
        return false;
    }
    auto* next = new (shared) std::atomic<int>(first);
    std::fflush(nullptr);  // nothing buffered is written twice by the children

    std::vector<Worker> workers;
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        int fds[2];
        if (::pipe(fds) != 0) {
            std::perror("campaign_report: pipe");
            ok = false;
            break;
        }
        const pid_t pid = ::fork();
        if (pid < 0) {
            std::perror("campaign_report: fork");
            ::close(fds[0]);
            ::close(fds[1]);
            ok = false;
            break;
        }
        if (pid == 0) {
            ::close(fds[0]);
            for (auto& w : workers) ::close(w.fd);
            workerMain(*next, last, fds[1], dataDir + "-w" + std::to_string(i));
        }
        ::close(fds[1]);
        workers.push_back({pid, fds[0], {}});
    }
    if (!ok) next->store(last + 1);  // the started workers stop after their level

    std::map<int, std::vector<JobResult>> byLevel;  // whole levels, not yet shown
    std::vector<JobResult> partial;
    int shownUpTo = first - 1;
    auto takeLine = [&](const std::string& line) {
        JobResult r;
        if (line.rfind("L\t", 0) == 0) {
            const int level = std::atoi(line.c_str() + 2);
            auto& whole = byLevel[level];
            for (auto it = partial.begin(); it != partial.end();)
                if (it->level == level) {
                    whole.push_back(std::move(*it));
                    it = partial.erase(it);
                } else {
                    ++it;
                }
            // Shown in level order, as a serial run shows them.
            for (auto it = byLevel.find(shownUpTo + 1); it != byLevel.end(); it = byLevel.find(shownUpTo + 1)) {
                for (auto& job : it->second) {
                    show(job, quiet);
                    results.push_back(std::move(job));
                }
                byLevel.erase(it);
                ++shownUpTo;
            }
            std::fflush(stdout);
        } else if (decode(line, r)) {
            partial.push_back(std::move(r));
        } else {
            std::fprintf(stderr, "campaign_report: a worker sent an unreadable line: %s\n", line.c_str());
            ok = false;
        }
    };

    size_t open = workers.size();
    while (open > 0) {
        std::vector<pollfd> fds;
        for (auto& w : workers)
            if (w.fd >= 0) fds.push_back({w.fd, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            std::perror("campaign_report: poll");
            ok = false;
            break;
        }
        for (auto& w : workers) {
            if (w.fd < 0) continue;
            auto it = std::find_if(fds.begin(), fds.end(), [&](auto& p) { return p.fd == w.fd; });
            if (it == fds.end() || !(it->revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buf[65536];
            const ssize_t n = ::read(w.fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ::close(w.fd);
                w.fd = -1;
                --open;
                continue;
            }
            w.pending.append(buf, static_cast<size_t>(n));
            for (size_t eol = w.pending.find('\n'); eol != std::string::npos; eol = w.pending.find('\n')) {
                takeLine(w.pending.substr(0, eol));
                w.pending.erase(0, eol + 1);
            }
        }
    }
    for (auto& w : workers) {
        if (w.fd >= 0) ::close(w.fd);
        int status = 0;
        while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFSIGNALED(status)) {
            std::fprintf(stderr, "campaign_report: worker %d died of signal %d\n", static_cast<int>(w.pid),
                         WTERMSIG(status));
            ok = false;
        } else if (WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "campaign_report: worker %d exited with %d\n", static_cast<int>(w.pid),
                         WEXITSTATUS(status));
            ok = false;
        }
    }
    ::munmap(shared, sizeof(std::atomic<int>));
    if (shownUpTo < last) {
        std::fprintf(stderr, "campaign_report: levels %d-%d were not played to the end\n", shownUpTo + 1, last);
        ok = false;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    int first = 1, last = kGameDataLevelCount;
    bool quiet = false;
    const unsigned cores = std::thread::hardware_concurrency();
    int workers = std::clamp(static_cast<int>(cores), 1, kMaxDefaultWorkers);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            out = argv[++i];
        } else if (std::strcmp(argv[i], "--levels") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%d-%d", &first, &last) != 2 || first < 1 || last < first) return usage(argv[0]);
        } else if (std::strcmp(argv[i], "--workers") == 0 && i + 1 < argc) {
            char* end = nullptr;
            const long n = std::strtol(argv[++i], &end, 10);
            if (!end || *end || n < 1 || n > 256) return usage(argv[0]);
            workers = static_cast<int>(n);
        } else if (std::strcmp(argv[i], "--quiet") == 0) {
            quiet = true;
        } else {
            return usage(argv[0]);
        }
    }
    last = std::min(last, kGameDataLevelCount);
    if (last < first) return usage(argv[0]);
    workers = std::min(workers, last - first + 1);
    const auto dataDir = std::filesystem::temp_directory_path() / ("sk-campaign-" + std::to_string(::getpid()));

    const auto began = std::chrono::steady_clock::now();
    std::vector<JobResult> results;
    if (workers > 1) {
        if (!playInWorkers(first, last, workers, dataDir.string(), quiet, results)) return 1;
    } else {
        std::filesystem::create_directories(dataDir);
        LevelPlayer player(dataDir.string());
        for (int level = first; level <= last; ++level)
            for (auto& r : player.play(level)) {
                show(r, quiet);
                results.push_back(std::move(r));
            }
        std::filesystem::remove_all(dataDir);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();

    const std::string summary = reportSummary(results, wall);
    if (!out.empty()) {
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file << reportHeader() << "\n";
        for (auto& r : results) file << reportLine(r) << "\n";
        file << "# " << summary << "\n";
        if (!file) {
            std::fprintf(stderr, "campaign_report: cannot write %s\n", out.c_str());
            return 1;
        }
    }
    std::printf("%s\n", summary.c_str());
    int lost = 0;
    for (auto& r : results) lost += !r.won() && r.verdict != "no kitchen";
    return lost == 0 ? 0 : 1;
}
