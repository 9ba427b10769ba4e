#pragma once
// The persistent data folder and the built-in resources.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng::files {

// The data folder: set once at start-up (--data-dir, SIXKITCHENS_DATA_DIR, else SDL's pref
// path). Created when missing; kept as an absolute path. An empty dir goes back to the default.
void setDataDir(const std::string& dir);
const std::string& dataDir();
std::string dataPath(std::string_view name);  // dataDir() + "/" + name
// Whether the data folder can be written; the reason when it cannot.
bool dataDirWritable(std::string* why = nullptr);

// One running program per data folder: takes a lock held until unlockDataDir() (or exit).
// False, with *why, when another running program holds it; a folder where no lock file can
// be made is not locked, and true is returned.
bool lockDataDir(std::string* why = nullptr);
void unlockDataDir();
// Removes the temporary files of atomic writes that earlier runs were killed in the middle
// of. Call while holding the folder's lock. Returns how many went.
int removeStaleTemporaries();

// Whole-file helpers on paths inside the data folder (names) or absolute paths.
std::string readText(const std::string& path);  // empty when missing or unreadable
std::optional<std::string> tryReadText(const std::string& path);
// Temporary file, flush, fsync, rename over the old one, fsync the folder. False (and a log
// line) on any failure; the old file is then untouched.
bool writeAtomic(const std::string& path, std::string_view content);
// Tests: runs with the target just before an atomic write renames its temporary over it (a
// kill test stops the program there). Empty: nothing runs.
void setBeforeReplace(std::function<void(const std::string& target)> hook);
bool exists(const std::string& path);
bool remove(const std::string& path);  // true when a file was removed
// Moves a broken file aside (path + ".broken-<n>") so a fresh one can start; returns the new name
// (empty when it could not be moved).
std::string moveAside(const std::string& path, std::string_view suffix = "broken");

// Built-in resources under assets/. Names are relative ("GameData.json" or "GameData").
void setAssetsDir(const std::string& dir);
const std::string& assetsDir();
// The resource's text, or nullopt ("none") when it is missing. A name without extension also
// finds name + ".json" and name + ".txt". Absolute names and names with a ".." part are refused.
std::optional<std::string> loadResource(std::string_view name);

}  // namespace eng::files
