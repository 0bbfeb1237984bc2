#pragma once
// One authored table, read from its file and kept for the run: the load-and-cache every table
// loader shares. Load reads and checks the file through LoadTable and keeps the table only when
// it is sound. Find and Get hand out the kept table, reading the content folder's on first
// need; a failure there is logged in its one line, after which Find gives none (for a table the
// scene cannot do without) and Get keeps the table's defaults.
//
// A table loaded whole names, in one warning line, every field of its text that its loader
// does not read: a misspelt field would otherwise be a default nobody chose.
//
// The statics' reset (ResetTableCaches) forgets every kept table that did not come from the
// game's own folder: another folder's, one a caller kept, the defaults kept after a failure.
// The game's own files do not change while the program runs, so a fresh read would give the
// same table; keeping it spares each fresh session of one process the parse of every table.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "content/core/ContentTables.h"
#include "engine/log/Log.h"

namespace content {

class TableCacheBase {
public:
    TableCacheBase(const TableCacheBase&) = delete;
    TableCacheBase& operator=(const TableCacheBase&) = delete;

    // Reads the table from `folder` (empty: the content folder) and keeps it when sound.
    virtual bool Load(const std::string& folder, std::string& error) = 0;
    // Checks a parsed document as the table's loader checks its text, keeping nothing; `what`
    // names it in the one-line `error`.
    virtual bool Check(std::shared_ptr<const nlohmann::json> document, const std::string& what,
                       std::string& error) = 0;

    // Bumped whenever the kept table changes or goes, so what is built from it and kept beside
    // it can tell that it is stale.
    unsigned Generation() const { return generation; }

protected:
    TableCacheBase();
    ~TableCacheBase() = default;
    // Whether `folder` (empty: the content folder) is the game's own.
    static bool IsOwnFolder(const std::string& folder);
    // One warning line naming the fields of `what` that `root` found nobody reading.
    static void WarnUnknownKeys(const engine::JsonObjectReader& root, const std::string& what);
    virtual void Forget() = 0;

    bool own = false;
    unsigned generation = 0;

private:
    friend void ResetTableCaches();
    TableCacheBase* next = nullptr;
};

template <class Table>
class TableCache final : public TableCacheBase {
public:
    // Checks the whole table and fills `out` only when it is sound; the reader's label names
    // the file in the one-line `error`.
    using Parser = bool (*)(engine::JsonObjectReader& root, Table& out, std::string& error);

    // Told of every table kept, for a table whose readers live below content and are handed it.
    using OnKept = void (*)(const Table& kept);

    // `file` is the table's name in the content folder, `kind` its name in messages ("the herd
    // table").
    TableCache(const char* file, const char* kind, Parser parse, OnKept kept = nullptr)
        : file(file), kind(kind), parse(parse), onKept(kept) {}

    bool Load(const std::string& folder, std::string& error) override {
        const bool fromOwnFolder = IsOwnFolder(folder);
        return LoadTable(
            folder, file, kind,
            [this, fromOwnFolder](const std::string& text, const std::string& what, std::string& why) {
                engine::JsonObjectReader root = TableReader(text, what);
                Table table;
                if (!parse(root, table, why)) return false;
                WarnUnknownKeys(root, what);
                Keep(std::move(table), fromOwnFolder);
                return true;
            },
            error);
    }

    bool Check(std::shared_ptr<const nlohmann::json> document, const std::string& what,
               std::string& error) override {
        engine::JsonObjectReader root = TableReader(std::move(document), what);
        Table table;
        return parse(root, table, error);
    }

    // The kept table; none when the content folder's cannot be read (`consequence` follows
    // the logged line: what the scene does without it).
    const Table* Find(std::string_view consequence = {}) {
        if (!table && !LoadLogged(consequence)) return nullptr;
        return &*table;
    }
    // The kept table; its defaults when the content folder's cannot be read.
    const Table& Get() {
        if (!table && !LoadLogged()) Keep(Table{}, false);
        return *table;
    }
    // A table the caller checked itself, in place of the kept one.
    void Keep(Table kept, bool fromOwnFolder = false) {
        table = std::move(kept);
        own = fromOwnFolder;
        ++generation;
        if (onKept) onKept(*table);
    }
    bool Kept() const { return table.has_value(); }

private:
    bool LoadLogged(std::string_view consequence = {}) {
        std::string error;
        if (Load("", error)) return true;
        engine::Log::Error(error.append(consequence));
        return false;
    }
    void Forget() override {
        table.reset();
        own = false;
        ++generation;
    }

    const char* file;
    const char* kind;
    Parser parse;
    OnKept onKept;
    std::optional<Table> table;
};

// Every cache back to a fresh start's, but for the tables read from the game's own folder.
void ResetTableCaches();

}  // namespace content
