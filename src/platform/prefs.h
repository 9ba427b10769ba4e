#pragma once
// The preference store: integers and strings by key, every set committed at once.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Prefs {
public:
    Prefs();
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // Opens (or creates) the store at `path`; an empty path keeps it in memory only.
    // A corrupt database is moved aside (path + ".corrupt-<time>") with a log line and a fresh
    // one starts. Returns false when nothing could be opened (the store then works in memory).
    bool open(const std::string& path);
    // Reads the store at `path` without writing anything there (a folder that cannot be
    // written); later sets stay in memory. A missing file reads as empty. False when a file is
    // there but cannot be read.
    bool openReadOnly(const std::string& path);
    // Why the last open failed.
    const std::string& lastError() const;
    void close();
    bool persistent() const;

    int getInt(std::string_view key, int defaultValue = 0) const;
    void setInt(std::string_view key, int value);
    std::string getString(std::string_view key, std::string_view defaultValue = "") const;
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes made while a transaction is open reach the file together when the outermost one
    // ends: a crash before that keeps none of them. Reads see them at once.
    class Transaction {
    public:
        explicit Transaction(Prefs& p) : prefs_(p) { prefs_.begin(); }
        ~Transaction() { prefs_.commit(); }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        Prefs& prefs_;
    };
    void begin();
    void commit();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
