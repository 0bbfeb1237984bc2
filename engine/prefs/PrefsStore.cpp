#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace {
// Marks the file as ours, so that another program's database is not read as a store.
constexpr int kApplicationId = 0x564B524E;
constexpr int kSchemaVersion = 1;
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

bool Exec(sqlite3* db, const char* sql, std::string& reason) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    reason = msg ? msg : sqlite3_errmsg(db);
    sqlite3_free(msg);
    return false;
}

bool QueryInt(sqlite3* db, const char* sql, int& out, std::string& reason) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
        reason = sqlite3_errmsg(db);
        return false;
    }
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) out = sqlite3_column_int(st, 0);
    if (rc != SQLITE_ROW) reason = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    return rc == SQLITE_ROW;
}

std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// Renames the store and its journal files to a free stamped name beside it.
std::string MoveAside(const std::string& file) {
    namespace fs = std::filesystem;
    const std::string base = file + ".damaged-" + TimeStamp();
    std::string target = base;
    std::error_code ec;
    for (int i = 1; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++i)
        target = base + "-" + std::to_string(i);
    fs::rename(file, target, ec);
    if (ec) return {};
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(file + suffix, ignored)) fs::rename(file + suffix, target + suffix, ignored);
    }
    return target;
}
}  // namespace

std::unique_ptr<PrefsStore> PrefsStore::OpenFile(const std::string& file) {
    std::unique_ptr<PrefsStore> store(new PrefsStore());
    std::string reason;
    if (store->OpenAndLoad(file, reason)) return store;
    if (!std::filesystem::exists(file)) {
        Log::Error("Preference store " + file + " cannot be created: " + reason);
        return nullptr;
    }
    const std::string moved = MoveAside(file);
    if (moved.empty()) {
        Log::Error("Preference store " + file + " is unreadable (" + reason + ") and cannot be moved aside");
        return nullptr;
    }
    std::string freshReason;
    if (!store->OpenAndLoad(file, freshReason)) {
        Log::Error("Preference store " + file + " cannot be created: " + freshReason);
        return nullptr;
    }
    store->movedAside = moved;
    Log::Warning("Preference store " + file + " could not be read (" + reason + "); moved it to " + moved +
                 " and started from a fresh store");
    return store;
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
    std::unique_ptr<PrefsStore> store(new PrefsStore());
    std::string reason;
    if (!store->OpenAndLoad(":memory:", reason)) {
        Log::Error("In-memory preference store cannot be made: " + reason);
        return nullptr;
    }
    return store;
}

PrefsStore::~PrefsStore() {
    CloseDb();
}

void PrefsStore::CloseDb() {
    sqlite3_finalize(upsert);
    upsert = nullptr;
    if (db) sqlite3_close(db);
    db = nullptr;
}

bool PrefsStore::OpenAndLoad(const std::string& file, std::string& reason) {
    CloseDb();
    values.clear();
    dirtyEntries.clear();
    path = file;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        reason = db ? sqlite3_errmsg(db) : "out of memory";
        CloseDb();
        return false;
    }
    if (!Prepare(reason)) {
        CloseDb();
        return false;
    }
    return true;
}

bool PrefsStore::Prepare(std::string& reason) {
    // WAL with synchronous=NORMAL: a commit is a single append to the journal, durable
    // against a killed process; only a power loss can take the last commits back.
    if (!Exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", reason)) return false;
    std::string check;
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) {
            reason = sqlite3_errmsg(db);
            return false;
        }
        if (sqlite3_step(st) == SQLITE_ROW) check = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (check.empty()) reason = sqlite3_errmsg(db);
        sqlite3_finalize(st);
        if (check != "ok") {
            if (!check.empty()) reason = "integrity check: " + check;
            return false;
        }
    }
    int appId = 0, tables = 0;
    if (!QueryInt(db, "PRAGMA application_id", appId, reason)) return false;
    if (!QueryInt(db, "SELECT count(*) FROM sqlite_schema", tables, reason)) return false;
    if (appId == 0 && tables == 0) {
        const std::string create =
            "BEGIN;"
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
            "PRAGMA application_id=" +
            std::to_string(kApplicationId) + "; PRAGMA user_version=" + std::to_string(kSchemaVersion) +
            "; COMMIT;";
        if (!Exec(db, create.c_str(), reason)) return false;
    } else if (appId != kApplicationId) {
        reason = "not a preference store";
        return false;
    }
    int version = 0;
    if (!QueryInt(db, "PRAGMA user_version", version, reason)) return false;
    if (version != kSchemaVersion) {
        reason = "unknown schema version " + std::to_string(version);
        return false;
    }

    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
        reason = sqlite3_errmsg(db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const int kind = sqlite3_column_int(st, 1);
        const int type = sqlite3_column_type(st, 2);
        Value v;
        if (kind == kInt && type == SQLITE_INTEGER) {
            v = sqlite3_column_int(st, 2);
        } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            v = static_cast<float>(sqlite3_column_double(st, 2));
        } else if (kind == kString && type == SQLITE_TEXT) {
            v = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)),
                            sqlite3_column_bytes(st, 2));
        } else {
            rc = SQLITE_CORRUPT;
            reason = "a value of unknown kind under key " + std::string(k ? k : "");
            break;
        }
        values.insert_or_assign(k ? k : "", Entry{std::move(v), false});
    }
    if (rc != SQLITE_DONE && reason.empty()) reason = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return false;

    if (sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                           SQLITE_PREPARE_PERSISTENT, &upsert, nullptr) != SQLITE_OK) {
        reason = sqlite3_errmsg(db);
        return false;
    }
    return true;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second.value);
    return v ? *v : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second.value);
    return v ? *v : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values.find(key);
    if (it == values.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second.value);
    return v ? *v : std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

void PrefsStore::Put(std::string_view key, Value value) {
    auto it = values.find(key);
    if (it == values.end()) it = values.emplace(std::string(key), Entry{}).first;
    it->second.value = std::move(value);
    if (!it->second.dirty) {
        it->second.dirty = true;
        dirtyEntries.push_back(&*it);
    }
}

bool PrefsStore::Save() {
    if (dirtyEntries.empty()) return true;
    std::string reason;
    if (!Exec(db, "BEGIN IMMEDIATE", reason)) {
        Log::Error("Preference store save failed: " + reason);
        return false;
    }
    for (Map::value_type* e : dirtyEntries) {
        sqlite3_reset(upsert);
        sqlite3_bind_text(upsert, 1, e->first.data(), static_cast<int>(e->first.size()), SQLITE_STATIC);
        const Value& v = e->second.value;
        if (const int* i = std::get_if<int>(&v)) {
            sqlite3_bind_int(upsert, 2, kInt);
            sqlite3_bind_int(upsert, 3, *i);
        } else if (const float* f = std::get_if<float>(&v)) {
            sqlite3_bind_int(upsert, 2, kFloat);
            sqlite3_bind_double(upsert, 3, *f);
        } else {
            const std::string& s = std::get<std::string>(v);
            sqlite3_bind_int(upsert, 2, kString);
            sqlite3_bind_text(upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        if (sqlite3_step(upsert) != SQLITE_DONE) {
            reason = sqlite3_errmsg(db);
            sqlite3_reset(upsert);
            Exec(db, "ROLLBACK", reason);
            Log::Error("Preference store save failed: " + reason);
            return false;
        }
    }
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    if (!Exec(db, "COMMIT", reason)) {
        std::string ignored;
        Exec(db, "ROLLBACK", ignored);
        Log::Error("Preference store save failed: " + reason);
        return false;
    }
    for (Map::value_type* e : dirtyEntries)
        e->second.dirty = false;
    dirtyEntries.clear();
    return true;
}

}  // namespace engine
