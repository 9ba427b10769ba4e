/*
 * Keeps a program's persistent files in one data folder and loads its built-in resources from
 * another. Both folder paths live in function-local statics; the data folder is settled and
 * created at the first dataDir() call unless setDataDir() came earlier. The whole-file helpers
 * pass their path through resolve() before touching the disk, while loadResource() screens the
 * name and looks only under the assets folder. Saves go to a uniquely named temporary that is
 * renamed over the target, and the same name pattern lets removeStaleTemporaries() find leftovers.
 * That cleanup relies on lockDataDir() having been called first.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/log.h"

#ifndef SK_ASSETS_DIR
// A build may define its own folder; this fallback is relative, so it depends on the working
// directory.
#define SK_ASSETS_DIR "assets"
#endif

namespace fs = std::filesystem;

namespace eng::files {
namespace {

// An empty string means "not chosen yet", which is what makes dataDir() pick the default.
std::string& dataDirSlot() {
    static std::string dir;
    return dir;
}

std::string& assetsDirSlot() {
    static std::string dir = SK_ASSETS_DIR;
    return dir;
}

std::string errnoText(int err) { return std::strerror(err); }

// The size test keeps the root: "/data//" becomes "/data", but "/" stays "/".
std::string withoutTrailingSlashes(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

// Kept absolute, so a path made by dataPath() never gets the folder put in front twice.
std::string absoluteFolder(const std::string& dir) {
    std::error_code ec;
    // A relative folder is fixed against the working directory now, so a later change of directory
    // does not move it. With "/home/u" current, "a/../saves/" ends as "/home/u/saves".
    fs::path p = fs::absolute(dir, ec);
    return withoutTrailingSlashes(ec ? dir : p.lexically_normal().string());
}

bool makeDirs(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // create_directories() returns false for a folder that already exists, so success is judged by
    // the error code alone.
    if (ec) {
        logError("could not create the folder " + dir + ": " + ec.message());
        return false;
    }
    return true;
}

std::string defaultDataDir() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("SIXKITCHENS_DATA_DIR"); env && *env) return env;
    if (char* pref = SDL_GetPrefPath("SixKitchens", "SixKitchens")) {
        std::string dir = pref;
        SDL_free(pref);
        return dir;
    }
    logWarning(std::string("no user data folder (") + SDL_GetError() + "); using ./sixkitchens-data");
    return "sixkitchens-data";
}

// Names are taken inside the data folder; absolute paths as they are.
std::string resolve(const std::string& path) {
    if (!path.empty() && path.front() == '/') return path;
    return dataPath(path);
}

// "/d/a.json" gives "/d", "/a.json" gives "/" and a bare "a.json" gives ".", so the result can be
// opened as a folder in each case.
std::string parentOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool writeAll(int fd, std::string_view content) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        // write() may take fewer bytes than offered, so the loop goes on from where it stopped. On
        // failure errno is left for the caller to report.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// A name no other writer (thread or process) picks at the same moment.
std::string tempNameFor(const std::string& path) {
    // The process id separates programs and the counter separates writes within one. For
    // "/d/save.json", process 812 and counter 0 the name is "/d/.save.json.tmp-812-0". It stays in
    // the target's folder because rename() cannot cross file systems, and staleTemporary() parses
    // this exact shape, so change both together.
    static std::atomic<unsigned> counter{0};
    auto slash = path.find_last_of('/');
    std::string dir = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    return dir + "." + base + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

bool isRegularFile(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool badResourceName(std::string_view name) {
    // A NUL inside the name would end the path early at c_str(), so the file opened would not be
    // the one that was checked.
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return true;
    // Reject any ".." component so a name cannot climb out of the assets folder.
    size_t start = 0;
    // Compares whole parts between slashes: "a/../b" is refused at its second part, while "a..b"
    // passes. After the last part start becomes size() + 1, which ends the loop.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

std::optional<std::string> readFile(const std::string& p) {
    int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st{};
    // Checks the opened descriptor rather than the path, so the file examined is the file read. A
    // directory can be opened read-only and is turned away here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    // The size is only a hint for the reservation; the loop reads until end of file, so a file
    // that grew meanwhile is still taken in.
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            logWarning("could not read " + p + ": " + errnoText(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

}  // namespace

void setDataDir(const std::string& dir) {
    // An empty folder goes back to the default, chosen at the next dataDir().
    dataDirSlot() = dir.empty() ? std::string() : absoluteFolder(dir);
    // The folder stays selected even if it cannot be created; dataDirWritable() is the way to find
    // that out.
    if (!dir.empty()) makeDirs(dataDirSlot());
}

// The reference is to the shared slot, so a later setDataDir() changes what a holder of it sees.
const std::string& dataDir() {
    std::string& dir = dataDirSlot();
    if (dir.empty()) {
        dir = absoluteFolder(defaultDataDir());
        makeDirs(dir);
    }
    return dir;
}

std::string dataPath(std::string_view name) {
    std::string p = dataDir();
    p += '/';
    p += name;
    return p;
}

bool dataDirWritable(std::string* why) {
    const std::string& dir = dataDir();
    std::string probe = dir + "/.write-probe-" + std::to_string(::getpid());
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (why) *why = dir + ": " + errnoText(errno);
        return false;
    }
    // Creating a file can succeed on a full disk, so a few bytes are written as well. errno is
    // saved next because close() and unlink() may overwrite it.
    bool ok = writeAll(fd, "ok");
    int err = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!ok) {
        if (why) *why = dir + ": " + errnoText(err);
        return false;
    }
    return true;
}

std::function<void(const std::string&)>& beforeReplaceSlot() {
    static std::function<void(const std::string&)> hook;
    return hook;
}

void setBeforeReplace(std::function<void(const std::string&)> hook) { beforeReplaceSlot() = std::move(hook); }

namespace {
int& lockFd() {
    static int fd = -1;
    return fd;
}

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// ".NAME.tmp-PID-N" (an atomic write's temporary) or ".write-probe-PID", with PID not ours.
bool staleTemporary(std::string_view name, const std::string& ownPid) {
    if (name.size() < 2 || name.front() != '.') return false;
    if (name.rfind(".write-probe-", 0) == 0) {
        // 13 is the length of ".write-probe-".
        auto pid = name.substr(13);
        return allDigits(pid) && pid != ownPid;
    }
    auto at = name.rfind(".tmp-");
    if (at == std::string_view::npos || at < 2) return false;
    auto rest = name.substr(at + 5);
    auto dash = rest.find('-');
    if (dash == std::string_view::npos) return false;
    auto pid = rest.substr(0, dash);
    return allDigits(pid) && allDigits(rest.substr(dash + 1)) && pid != ownPid;
}
}  // namespace

bool lockDataDir(std::string* why) {
    // A flock belongs to the open file, so a second open in this same process would clash with the
    // lock already held. Releasing first makes a repeated call relock, also after the data folder
    // has changed.
    unlockDataDir();
    const std::string path = dataPath(".lock");
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // flock() works on a read-only descriptor too, so a lock file we may not write to can still be
    // locked.
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;  // a read-only folder without a lock file: nothing here can be harmed
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        if (why)
            *why = err == EWOULDBLOCK ? "another copy of the game is running on " + dataDir()
                                      : "could not lock " + path + ": " + errnoText(err);
        // Only a lock held elsewhere stops the caller. Other errors, such as a file system without
        // locking, return true with no lock held, though *why has been filled.
        return err != EWOULDBLOCK;
    }
    // The descriptor must stay open, since closing it gives up the lock.
    lockFd() = fd;
    return true;
}

void unlockDataDir() {
    if (lockFd() < 0) return;
    ::close(lockFd());
    lockFd() = -1;
}

// A foreign process id alone does not prove that its owner is gone; holding the folder's lock is
// what rules out another running copy in the middle of a save.
int removeStaleTemporaries() {
    const std::string& dir = dataDir();
    DIR* d = ::opendir(dir.c_str());
    if (!d) return 0;
    const std::string ownPid = std::to_string(::getpid());
    int removed = 0;
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (!staleTemporary(name, ownPid)) continue;
        std::string p = dir + "/" + name;
        if (isRegularFile(p) && ::unlink(p.c_str()) == 0) ++removed;
    }
    ::closedir(d);
    if (removed > 0)
        logInfo("removed " + std::to_string(removed) + " temporary file(s) left by an interrupted save in " + dir);
    return removed;
}

std::optional<std::string> tryReadText(const std::string& path) { return readFile(resolve(path)); }

// An empty file and a missing one look the same here; use tryReadText() where the difference
// matters.
std::string readText(const std::string& path) { return tryReadText(path).value_or(std::string()); }

bool writeAtomic(const std::string& path, std::string_view content) {
    const std::string target = resolve(path);
    const std::string temp = tempNameFor(target);
    // The error number is passed in by value because unlink() could change errno before it is
    // logged.
    auto fail = [&](const char* step, int err, bool tempExists) {
        if (tempExists) ::unlink(temp.c_str());
        logError("could not save " + target + " (" + step + "): " + errnoText(err));
        return false;
    };

    // O_EXCL refuses a name that already exists. The file would then not be ours, so this failure
    // does not unlink it. Missing parent folders are not created and also end here.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return fail("create", errno, false);
    if (!writeAll(fd, content)) {
        int err = errno;
        ::close(fd);
        return fail("write", err, true);
    }
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete content.
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        return fail("fsync", err, true);
    }
    // close() can report a delayed write error, so it is checked while the old file is still in
    // place.
    if (::close(fd) != 0) return fail("close", errno, true);
    if (auto& hook = beforeReplaceSlot()) hook(target);
    // rename() swaps the name in one step, so a reader finds either the old file or the new one,
    // never a mixture.
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("rename", errno, true);

    // The new file is in place now; a folder that cannot be synced only weakens durability.
    int dirFd = ::open(parentOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0 || ::fsync(dirFd) != 0) {
        logWarning("could not sync the folder of " + target + ": " + errnoText(errno));
    }
    if (dirFd >= 0) ::close(dirFd);
    return true;
}

bool exists(const std::string& path) {
    struct stat st{};
    // lstat() does not follow links, so a dangling symbolic link counts as existing, and so does a
    // directory.
    return ::lstat(resolve(path).c_str(), &st) == 0;
}

bool remove(const std::string& path) {
    std::string p = resolve(path);
    if (::unlink(p.c_str()) == 0) return true;
    // A file that was already gone returns false without a warning.
    if (errno != ENOENT) logWarning("could not remove " + p + ": " + errnoText(errno));
    return false;
}

std::string moveAside(const std::string& path, std::string_view suffix) {
    std::string p = resolve(path);
    for (int n = 1; n < 10000; ++n) {
        std::string candidate = p + "." + std::string(suffix) + "-" + std::to_string(n);
        struct stat st{};
        // rename() would silently replace an existing file, so taken numbers are passed over: with
        // "a.json.broken-1" present, the next try is "a.json.broken-2".
        if (::lstat(candidate.c_str(), &st) == 0) continue;
        if (::rename(p.c_str(), candidate.c_str()) != 0) {
            logError("could not move " + p + " aside: " + errnoText(errno));
            // Another number would not help when the rename itself fails, for example because the
            // source is missing.
            return {};
        }
        logWarning("moved " + p + " aside to " + candidate);
        return candidate;
    }
    logError("could not move " + p + " aside: no free name");
    return {};
}

void setAssetsDir(const std::string& dir) {
    // Unlike the data folder, this one is not made absolute, so a relative path follows the
    // working directory at each load.
    assetsDirSlot() = dir.empty() ? std::string(SK_ASSETS_DIR) : withoutTrailingSlashes(dir);
}

const std::string& assetsDir() { return assetsDirSlot(); }

std::optional<std::string> loadResource(std::string_view name) {
    if (badResourceName(name)) {
        logWarning("refused resource name \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    const std::string base = assetsDir() + "/" + std::string(name);
    // The exact name wins, then ".json", then ".txt". A folder called "GameData" is skipped, and a
    // candidate that cannot be read lets the next one try.
    for (const char* ext : {"", ".json", ".txt"}) {
        std::string candidate = base + ext;
        if (!isRegularFile(candidate)) continue;
        if (auto text = readFile(candidate)) return text;
    }
    return std::nullopt;
}

}  // namespace eng::files
