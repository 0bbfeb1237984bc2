#pragma once
// One SQLite-backed key-value store: int, float and string values under string keys. Values
// are held in memory; Save() writes the changed ones in one transaction (WAL journal), so a
// save lands whole or not at all, also when the process is killed mid-way.
//
// Damage and contention are told apart. A file that is not a readable store is moved aside
// with a time stamp in its name, never deleted. A store that is only busy (another program
// holds its lock) is waited for briefly and then refused, never moved aside; so is one that
// cannot be written. A single value that cannot be read as its kind (an integer outside the
// int range, a float outside the float range or a NaN, which SQLite keeps as NULL, a value
// of another type than its kind names, or a kind unknown) is moved to the table
// prefs_damaged and reads as missing; the rest of the store stays.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore {
public:
    using Value = std::variant<int, float, std::string>;

    // How long an open or a save waits for a store another connection holds.
    static constexpr int kBusyTimeoutMs = 2000;

    // A file store (created when missing). Returns null when no usable store can be had
    // there: busy, not writable, or not creatable even after moving a damaged file aside.
    // The reason goes to `error` when given, else to the log.
    static std::unique_ptr<PrefsStore> OpenFile(const std::string& path, std::string* error = nullptr,
                                                int busyTimeoutMs = kBusyTimeoutMs);
    static std::unique_ptr<PrefsStore> OpenInMemory();
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // A value stored under another type reads as the default, as the platform store does.
    int GetInt(std::string_view key, int defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    bool HasKey(std::string_view key) const;
    // The text stored under `key`, without a copy; none when absent or of another type. Valid
    // until the next write to the store.
    const std::string* FindString(std::string_view key) const;
    void SetInt(std::string_view key, int value) { Put(key, Value(value)); }
    void SetFloat(std::string_view key, float value) { Put(key, Value(value)); }
    void SetString(std::string_view key, std::string_view value) { Put(key, Value(std::string(value))); }
    // Writes what changed since the last save; false (logged) when the write failed, and
    // the changes stay pending for the next save.
    bool Save();
    // Between these, Save() only notes that a save is wanted; the outermost EndBatch makes
    // it, so changes that belong together (a win's level and reward) land in one
    // transaction or not at all. EndBatch returns what that save returned.
    void BeginBatch();
    bool EndBatch();
    // Grows with every value written to any store and with every store opened, so a reader
    // that keeps a parsed copy of a value knows when to read it again.
    static uint64_t ChangeCount() { return changeCount; }
    // The last save failed and its changes are still pending.
    bool LastSaveFailed() const { return lastSaveFailed; }

    const std::string& FilePath() const { return path; }
    // Where a damaged file was moved at open; empty when nothing was moved.
    const std::string& MovedAsidePath() const { return movedAside; }

private:
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Entry {
        Value value;
        bool dirty = false;
    };
    using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
    enum class Opened { Ok, Damaged, Unusable };

    PrefsStore() { ++changeCount; }
    // Opens, checks and loads; on failure `reason` says what was wrong and the store is closed.
    // With `image`, the database starts as those pages (a store in memory), a fresh store's,
    // which is not checked.
    Opened OpenAndLoad(const std::string& file, int busyTimeoutMs, std::string& reason,
                       const std::vector<unsigned char>* image = nullptr);
    // Checks and loads, then prepares the statements.
    Opened Prepare(std::string& reason);
    Opened PrepareStatements(std::string& reason);
    // An SQLite result code: SQLITE_OK once every value is kept aside.
    int MoveDamagedValues(const std::vector<std::string>& keys, std::string& reason);
    void CloseDb();
    void Put(std::string_view key, Value value);

    std::string path;
    std::string movedAside;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    // A save's transaction bounds, prepared once: parsing them anew was most of a small save.
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    Map values;
    std::vector<Map::value_type*> dirtyEntries;
    static inline uint64_t changeCount = 0;
    bool lastSaveFailed = false;
    int batchDepth = 0;
    bool batchSavePending = false;
};

}  // namespace engine
