/*
 * Loads an SQLite table of int, float and string values into a map, answers reads from that map,
 * and writes changed entries back in one transaction. Opening runs OpenAndLoad, which connects,
 * then either checks and reads the file (Prepare) or copies in a ready-made empty database, and
 * ends by compiling the three statements Save needs. Put changes the map and lists the entry as
 * dirty; nothing reaches the database until Save, which a batch can postpone. SQLite result codes
 * are sorted into damage, for which a file is moved aside and started afresh, and passing trouble,
 * for which opening fails and the file stays.
 */
#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace engine {
namespace {
// Marks the file as ours, so that another program's database is not read as a store.
constexpr int kApplicationId = 0x564B524E;
// Prepare takes a file with another number for damaged, so raising this without adding a migration
// there moves every existing store aside.
constexpr int kSchemaVersion = 1;
// These numbers are stored in the kind column, so they must keep their meaning for files already
// written.
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

// What the file holds is damage; a busy, locked, read-only or failing disk is about the
// moment, and moving the store aside then would hide a healthy store. SQLITE_ERROR is our
// own fixed statements meeting a schema that is not ours.
bool IsDamage(int code) {
    // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and
    // 779 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

// Opens a store's connection. Each store is used by one thread at a time, so SQLite's locks on
// every call (the connection's, and its allocator's count's) guard nothing, and the count is
// read by no one.
int OpenConnection(const char* file, sqlite3** db) {
    // Runs once per process and before the first open, because SQLite takes this setting only
    // until it is initialised.
    static const bool configured = [] {
        // Refused, harmlessly, when SQLite was started before the first store.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)configured;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    // A failed open usually still yields a handle, which carries the error text and must be closed
    // by the caller.
    return sqlite3_open_v2(file, db, flags, nullptr);
}

// The table, application id and version are set in one transaction, so a process killed midway
// leaves a file that is still empty or one that is complete. The value column has no declared
// type, so SQLite keeps each value in the storage class it was bound with.
std::string SchemaStatements() {
    return "BEGIN;"
           "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID;"
           "PRAGMA application_id=" +
           std::to_string(kApplicationId) + "; PRAGMA user_version=" + std::to_string(kSchemaVersion) +
           "; COMMIT;";
}

// Returns SQLite's code and sets `reason` on failure alone. A script stops at its first failing
// statement, so a BEGIN in it may be left open for the caller to roll back.
int Exec(sqlite3* db, const char* sql, std::string& reason) {
    char* msg = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
    if (rc != SQLITE_OK) reason = msg ? msg : sqlite3_errmsg(db);
    sqlite3_free(msg);
    return rc;
}

// Runs a prepared statement that returns no rows, as Exec runs its text.
int Run(sqlite3* db, sqlite3_stmt* st, std::string& reason) {
    int rc = sqlite3_step(st);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    // The message is copied before the reset, as later calls on the connection may replace it.
    if (rc != SQLITE_OK) reason = sqlite3_errmsg(db);
    sqlite3_reset(st);
    return rc;
}

// Reads the first column of the first row. With no row, `out` keeps its value and the step's code
// is returned, so SQLITE_DONE counts as a failure here.
int QueryInt(sqlite3* db, const char* sql, int& out, std::string& reason) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) {
        reason = sqlite3_errmsg(db);
        return rc;
    }
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) out = sqlite3_column_int(st, 0);
    if (rc != SQLITE_ROW) reason = sqlite3_errmsg(db);
    sqlite3_finalize(st);
    return rc == SQLITE_ROW ? SQLITE_OK : rc;
}

// Local time as eight digits, a dash and six digits: 15 characters and the terminator, well within
// the buffer.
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
    // The stamp counts whole seconds, so a second move within one second needs another name: base,
    // then base-1, base-2 and so on. A leftover journal also makes a name taken, since the rename
    // below would replace it.
    const std::string base = file + ".damaged-" + TimeStamp();
    std::string target = base;
    std::error_code ec;
    for (int i = 1; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++i)
        target = base + "-" + std::to_string(i);
    // The main file goes first; if that fails, nothing has moved and the empty result tells
    // OpenFile so.
    fs::rename(file, target, ec);
    if (ec) return {};
    // SQLite finds a journal by its database's name, and the -wal file may hold commits not yet in
    // the main file, so it has to follow under the matching name.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(file + suffix, ignored)) fs::rename(file + suffix, target + suffix, ignored);
    }
    return target;
}

// A fresh store's pages, made once a process: a store in memory starts from a copy of them rather
// than creating its table again, which SQLite parses and compiles several times over. Empty when
// they cannot be made; such a store is then created as a file's is.
const std::vector<unsigned char>& FreshStoreImage() {
    // Built on the first call and kept for the life of the process; a failure is kept too, as an
    // empty image.
    static const std::vector<unsigned char> image = [] {
        std::vector<unsigned char> pages;
        sqlite3* db = nullptr;
        std::string ignored;
        if (OpenConnection(":memory:", &db) == SQLITE_OK &&
            Exec(db, SchemaStatements().c_str(), ignored) == SQLITE_OK) {
            sqlite3_int64 size = 0;
            // With flags 0 SQLite hands over its own allocation, which sqlite3_free must release
            // once it is copied.
            if (unsigned char* data = sqlite3_serialize(db, "main", &size, 0)) {
                pages.assign(data, data + size);
                sqlite3_free(data);
            }
        }
        sqlite3_close(db);
        return pages;
    }();
    return image;
}
}  // namespace

// Returns null on failure, with the reason in `error` or else in the log. Damage is the one
// outcome that touches the file: it is renamed and a second open creates a new one. An Unusable
// result leaves it where it is, so a later start can still read it.
std::unique_ptr<PrefsStore> PrefsStore::OpenFile(const std::string& file, std::string* error,
                                                 int busyTimeoutMs) {
    const auto fail = [error](const std::string& line) {
        if (error)
            *error = line;
        else
            Log::Error(line);
        return std::unique_ptr<PrefsStore>();
    };
    std::unique_ptr<PrefsStore> store(new PrefsStore());
    std::string reason;
    const Opened opened = store->OpenAndLoad(file, busyTimeoutMs, reason);
    if (opened == Opened::Ok) return store;
    if (opened == Opened::Unusable) return fail("Preference store " + file + " cannot be used: " + reason);
    // OpenAndLoad closes its connection on every failure, so the file is no longer open here when
    // it is renamed.
    const std::string moved = MoveAside(file);
    if (moved.empty())
        return fail("Preference store " + file + " is unreadable (" + reason + ") and cannot be moved aside");
    std::string freshReason;
    // The second attempt is the last: even a Damaged result ends in failure, so this cannot loop.
    if (store->OpenAndLoad(file, busyTimeoutMs, freshReason) != Opened::Ok)
        return fail("Preference store " + file + " cannot be created: " + freshReason);
    store->movedAside = moved;
    Log::Warning("Preference store " + file + " could not be read (" + reason + "); moved it to " + moved +
                 " and started from a fresh store");
    return store;
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
    std::unique_ptr<PrefsStore> store(new PrefsStore());
    std::string reason;
    // The busy timeout is 0 as no other connection can hold this private database.
    if (store->OpenAndLoad(":memory:", 0, reason, &FreshStoreImage()) != Opened::Ok) {
        Log::Error("In-memory preference store cannot be made: " + reason);
        return nullptr;
    }
    return store;
}

// Closing does not save: changes made since the last successful Save are dropped.
PrefsStore::~PrefsStore() {
    CloseDb();
}

void PrefsStore::CloseDb() {
    // Statements go first, because sqlite3_close refuses a connection that still has some and
    // leaves it open. Finalizing a null one does nothing, so this also suits a half-opened store.
    for (sqlite3_stmt** st : {&upsert, &begin, &commit}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (db) sqlite3_close(db);
    db = nullptr;
}

// Can be called again on the same object, as OpenFile does: it first drops the earlier connection
// and values. Unless it returns Ok, the connection is closed again and `db` is null.
PrefsStore::Opened PrefsStore::OpenAndLoad(const std::string& file, int busyTimeoutMs, std::string& reason,
                                           const std::vector<unsigned char>* image) {
    CloseDb();
    values.clear();
    // The list points into `values`, so the two are always emptied together.
    dirtyEntries.clear();
    lastSaveFailed = false;
    path = file;
    if (OpenConnection(file.c_str(), &db) != SQLITE_OK) {
        // A null handle means SQLite could not even allocate the connection, so there is nothing
        // to ask for a message.
        reason = db ? sqlite3_errmsg(db) : "out of memory";
        CloseDb();
        return Opened::Unusable;
    }
    // A file the process may not write is opened for reading alone; every save would then
    // fail, so it is refused before any play.
    if (sqlite3_db_readonly(db, "main") == 1) {
        reason = "the file cannot be written";
        CloseDb();
        return Opened::Unusable;
    }
    if (image && !image->empty()) {
        const auto size = static_cast<sqlite3_int64>(image->size());
        // The buffer must come from SQLite's allocator: the flags below let SQLite free it and
        // reallocate it as the database grows.
        auto* pages = static_cast<unsigned char*>(sqlite3_malloc64(static_cast<sqlite3_uint64>(size)));
        if (!pages) {
            reason = "out of memory";
            CloseDb();
            return Opened::Unusable;
        }
        std::memcpy(pages, image->data(), image->size());
        // SQLite frees the pages with the database, or at once when it refuses them.
        const unsigned flags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE;
        if (sqlite3_deserialize(db, "main", pages, size, size, flags) != SQLITE_OK) {
            reason = sqlite3_errmsg(db);
            CloseDb();
            return Opened::Unusable;
        }
    }
    sqlite3_busy_timeout(db, busyTimeoutMs);
    // A fresh store's image holds the schema and no values, and nothing else wrote to it.
    const Opened prepared = image && !image->empty() ? PrepareStatements(reason) : Prepare(reason);
    if (prepared != Opened::Ok) CloseDb();
    return prepared;
}

// Checks from the outside in: the file's soundness, whose it is, its version, then each row. A bad
// row costs its own key alone; a failure at any earlier stage rejects the file.
PrefsStore::Opened PrefsStore::Prepare(std::string& reason) {
    const auto failed = [](int rc) { return IsDamage(rc) ? Opened::Damaged : Opened::Unusable; };
    // WAL with synchronous=NORMAL: a commit is a single append to the journal, durable
    // against a killed process; only a power loss can take the last commits back.
    if (int rc = Exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", reason)) return failed(rc);
    std::string check;
    {
        sqlite3_stmt* st = nullptr;
        if (int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr)) {
            reason = sqlite3_errmsg(db);
            return failed(rc);
        }
        const int rc = sqlite3_step(st);
        // The first row is "ok" for a sound file and otherwise describes the first problem found.
        if (rc == SQLITE_ROW) check = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (check.empty()) reason = sqlite3_errmsg(db);
        sqlite3_finalize(st);
        // Without a row the step's own code decides, so a locked file comes out Unusable and is
        // not moved aside.
        if (check.empty()) return failed(rc == SQLITE_ROW ? SQLITE_CORRUPT : rc);
        if (check != "ok") {
            reason = "integrity check: " + check;
            return Opened::Damaged;
        }
    }
    int appId = 0, tables = 0;
    if (int rc = QueryInt(db, "PRAGMA application_id", appId, reason)) return failed(rc);
    // Counts every schema object, so `tables` is 0 only in a database where nothing has been
    // created.
    if (int rc = QueryInt(db, "SELECT count(*) FROM sqlite_schema", tables, reason)) return failed(rc);
    // No id and no content means a new or empty file, which gets the schema. Content without our
    // id belongs to something else and falls to the branch below.
    if (appId == 0 && tables == 0) {
        if (int rc = Exec(db, SchemaStatements().c_str(), reason)) {
            // Ends a transaction the failed script may have left open. Its own error goes to
            // `ignored`, so `reason` keeps the first cause.
            std::string ignored;
            Exec(db, "ROLLBACK", ignored);
            return failed(rc);
        }
    } else if (appId != kApplicationId) {
        reason = "not a preference store";
        return Opened::Damaged;
    }
    int version = 0;
    if (int rc = QueryInt(db, "PRAGMA user_version", version, reason)) return failed(rc);
    if (version != kSchemaVersion) {
        reason = "unknown schema version " + std::to_string(version);
        return Opened::Damaged;
    }

    sqlite3_stmt* st = nullptr;
    if (int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &st, nullptr)) {
        reason = sqlite3_errmsg(db);
        return failed(rc);
    }
    // Two lists in step: entry i of one explains entry i of the other. The rows are moved after
    // the loop, as deleting from prefs while this SELECT walks it could change what it visits.
    std::vector<std::string> damagedKeys;
    std::vector<std::string> damagedWhy;
    Opened outcome = Opened::Ok;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string key = k ? k : "";
        const int kind = sqlite3_column_int(st, 1);
        const int type = sqlite3_column_type(st, 2);
        Value v;
        if (kind == kInt && type == SQLITE_INTEGER) {
            // Read at full width, because sqlite3_column_int would keep just the low 32 bits:
            // 2147483648 would turn into -2147483648 instead of being caught.
            const sqlite3_int64 wide = sqlite3_column_int64(st, 2);
            if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
                damagedWhy.push_back("is outside the int range (" + std::to_string(wide) + ")");
                damagedKeys.push_back(std::move(key));
                continue;
            }
            v = static_cast<int>(wide);
        } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            const double wide = sqlite3_column_double(st, 2);
            // A finite value such as 1e39 exceeds float's maximum of about 3.4e38, and converting
            // it would be undefined. An infinity passes this test and stays an infinity.
            if (std::isfinite(wide) && std::fabs(wide) > std::numeric_limits<float>::max()) {
                damagedWhy.push_back("is outside the float range (" + fmt::format("{}", wide) + ")");
                damagedKeys.push_back(std::move(key));
                continue;
            }
            v = static_cast<float>(wide);
        } else if (kind == kFloat && type == SQLITE_NULL) {
            // SQLite stores a NaN as NULL.
            damagedWhy.push_back("holds no number");
            damagedKeys.push_back(std::move(key));
            continue;
        } else if (kind == kString && type == SQLITE_TEXT) {
            // The byte count is given so that a text with a zero byte inside is read whole.
            v = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)),
                            sqlite3_column_bytes(st, 2));
        } else {
            // One odd row (a blob, a text where a number belongs, an unknown kind) is that
            // key's damage alone; the rest of the save stays.
            damagedWhy.push_back(kind == kInt || kind == kFloat || kind == kString
                                     ? "is not of its kind"
                                     : "is of unknown kind " + std::to_string(kind));
            damagedKeys.push_back(std::move(key));
            continue;
        }
        // Loaded entries start clean, so a Save writes back none that has not been Put since.
        values.insert_or_assign(std::move(key), Entry{std::move(v), false});
    }
    // Any end but SQLITE_DONE means rows were left unread; the partial map is not accepted as the
    // store.
    if (outcome == Opened::Ok && rc != SQLITE_DONE) {
        reason = sqlite3_errmsg(db);
        outcome = failed(rc);
    }
    sqlite3_finalize(st);
    if (outcome != Opened::Ok) return outcome;

    if (!damagedKeys.empty()) {
        // The warnings follow a committed move, so they never report one that was undone.
        if (int moveRc = MoveDamagedValues(damagedKeys, reason)) return failed(moveRc);
        for (size_t i = 0; i < damagedKeys.size(); ++i)
            Log::Warning("Preference store " + path + ": the value under key " + damagedKeys[i] + " " +
                         damagedWhy[i] + "; moved it to prefs_damaged, the key reads as missing");
    }
    return PrepareStatements(reason);
}

// Compiles what Save runs each time. The prefs table must exist by now: a missing one gives
// SQLITE_ERROR, which counts as damage.
PrefsStore::Opened PrefsStore::PrepareStatements(std::string& reason) {
    const auto failed = [](int rc) { return IsDamage(rc) ? Opened::Damaged : Opened::Unusable; };
    // The key is the primary key, so a write replaces the whole row and a value's kind changes
    // along with it.
    if (int prc = sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)",
                                     -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr)) {
        reason = sqlite3_errmsg(db);
        return failed(prc);
    }
    // Waits up to the busy timeout for another connection's write to end.
    if (int prc = sqlite3_prepare_v3(db, "BEGIN IMMEDIATE", -1, SQLITE_PREPARE_PERSISTENT, &begin, nullptr)) {
        reason = sqlite3_errmsg(db);
        return failed(prc);
    }
    if (int prc = sqlite3_prepare_v3(db, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &commit, nullptr)) {
        reason = sqlite3_errmsg(db);
        return failed(prc);
    }
    return Opened::Ok;
}

// Keeps each value as it was stored, so nothing is lost when the game writes the key anew.
int PrefsStore::MoveDamagedValues(const std::vector<std::string>& keys, std::string& reason) {
    // Copies and deletes share one transaction, so no value is lost or left in both tables if it
    // stops midway. prefs_damaged has no unique key: the same key can be moved there again at a
    // later open.
    int rc = Exec(db,
                  "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS prefs_damaged("
                  "key TEXT NOT NULL, kind INTEGER NOT NULL, value, found TEXT NOT NULL);",
                  reason);
    sqlite3_stmt* copy = nullptr;
    sqlite3_stmt* remove = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db,
                                "INSERT INTO prefs_damaged(key, kind, value, found) "
                                "SELECT key, kind, value, ?2 FROM prefs WHERE key = ?1",
                                -1, &copy, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &remove, nullptr);
    const std::string found = TimeStamp();
    for (size_t i = 0; rc == SQLITE_OK && i < keys.size(); ++i) {
        // The copy runs before the delete, since it selects the row the delete removes.
        for (sqlite3_stmt* st : {copy, remove}) {
            sqlite3_bind_text(st, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
            if (st == copy)
                sqlite3_bind_text(st, 2, found.data(), static_cast<int>(found.size()), SQLITE_STATIC);
            const int step = sqlite3_step(st);
            sqlite3_reset(st);
            if (step != SQLITE_DONE) {
                // The break leaves the inner loop alone; the outer one ends because `rc` is no
                // longer SQLITE_OK.
                rc = step;
                break;
            }
        }
    }
    // Taken before the finalizing and the rollback, which could replace the connection's message.
    // A failed Exec has already filled `reason`.
    if (rc != SQLITE_OK && reason.empty()) reason = sqlite3_errmsg(db);
    sqlite3_finalize(copy);
    sqlite3_finalize(remove);
    if (rc == SQLITE_OK) rc = Exec(db, "COMMIT", reason);
    if (rc != SQLITE_OK) {
        std::string ignored;
        Exec(db, "ROLLBACK", ignored);
    }
    return rc;
}

// Kinds are not converted: a key holding the float 3.0 gives the default here, just as a missing
// key does.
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

// Hands out the stored string without a copy, or null for a missing key or another kind. The
// pointer must not be kept across a Put to that key, which may replace the string.
const std::string* PrefsStore::FindString(std::string_view key) const {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<std::string>(&it->second.value);
}

// True for a value of any kind, so a getter of another kind can still return its default.
bool PrefsStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

// Changes memory alone. The dirty flag keeps an entry in the list once however often it is
// written: putting 1 and then 2 under a key makes Save write one row, with 2. `changeCount` rises
// on every call, even when the value stays the same.
void PrefsStore::Put(std::string_view key, Value value) {
    ++changeCount;
    auto it = values.find(key);
    if (it == values.end()) it = values.emplace(std::string(key), Entry{}).first;
    it->second.value = std::move(value);
    if (!it->second.dirty) {
        it->second.dirty = true;
        // The address must hold until the next save, so Map has to keep its elements in place as
        // others are added, and a listed entry must not be erased.
        dirtyEntries.push_back(&*it);
    }
}

void PrefsStore::BeginBatch() {
    ++batchDepth;
}

// Two nested batches with a Save inside: the first end takes the depth from 2 to 1 and returns
// true, the second reaches 0 and saves once, returning that save's result. An end without a begin
// does nothing.
bool PrefsStore::EndBatch() {
    if (batchDepth == 0) return true;
    if (--batchDepth > 0 || !batchSavePending) return true;
    batchSavePending = false;
    return Save();
}

// Writes the dirty entries in one transaction, all or none. Inside a batch, true means only that
// the save is noted; whether it worked shows when the outermost batch ends.
bool PrefsStore::Save() {
    if (batchDepth > 0) {
        batchSavePending = true;
        return true;
    }
    if (dirtyEntries.empty()) {
        lastSaveFailed = false;
        return true;
    }
    std::string reason;
    // Takes the write lock before any row is written, so a busy database fails here with nothing
    // begun.
    int rc = Run(db, begin, reason);
    for (size_t i = 0; rc == SQLITE_OK && i < dirtyEntries.size(); ++i) {
        const Map::value_type* e = dirtyEntries[i];
        // A statement that has been stepped must be reset before it accepts new bindings.
        sqlite3_reset(upsert);
        // SQLITE_STATIC makes no copy: SQLite reads the key straight from the map, which does not
        // change during the loop.
        sqlite3_bind_text(upsert, 1, e->first.data(), static_cast<int>(e->first.size()), SQLITE_STATIC);
        const Value& v = e->second.value;
        if (const int* n = std::get_if<int>(&v)) {
            sqlite3_bind_int(upsert, 2, kInt);
            sqlite3_bind_int(upsert, 3, *n);
        } else if (const float* f = std::get_if<float>(&v)) {
            sqlite3_bind_int(upsert, 2, kFloat);
            // Every float is exact as a double, so loading it back gives the same float.
            sqlite3_bind_double(upsert, 3, *f);
        } else {
            const std::string& text = std::get<std::string>(v);
            sqlite3_bind_int(upsert, 2, kString);
            sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        if (const int step = sqlite3_step(upsert); step != SQLITE_DONE) {
            rc = step;
            reason = sqlite3_errmsg(db);
        }
    }
    // Ends the last insert before the commit and lets go of the pointers into the map, whose
    // strings a later Put may replace.
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    if (rc == SQLITE_OK) rc = Run(db, commit, reason);
    if (rc != SQLITE_OK) {
        std::string ignored;
        // Autocommit is on when BEGIN failed or SQLite has already rolled back by itself, as it
        // may on a full disk; a ROLLBACK would then have no transaction to end.
        if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK", ignored);
        lastSaveFailed = true;
        Log::Error("Preference store save failed: " + reason + "; the changes are kept for the next save");
        return false;
    }
    // Flags and list are cleared together, and only after the commit. An entry still flagged but
    // no longer listed would be passed over by Put and never saved again.
    for (Map::value_type* e : dirtyEntries)
        e->second.dirty = false;
    dirtyEntries.clear();
    lastSaveFailed = false;
    return true;
}

}  // namespace engine
