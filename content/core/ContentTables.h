#pragma once
// The authored tables, read at start-up from one content folder: the game's own content/data
// unless the program names another. Every loader reads through LoadTable, so each table is
// taken only from a regular file of bounded size (a pipe or a device is refused, never waited
// on) and is checked whole before anything keeps it; any failure is one line naming the file.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonObjectReader.h"

namespace content {

// Far above any authored table; a file past it is refused rather than read into memory.
constexpr size_t kMaxTableBytes = 4u << 20;
// Every object of a table builds something, so a table holds at most this many (about nine
// times the largest authored one).
constexpr size_t kMaxTableObjects = 8192;

// A reader of a table's text, or of its parsed document, within the tables' bounds; a failure
// is kept for the caller's one line, not logged.
engine::JsonObjectReader TableReader(std::string_view text, const std::string& what);
engine::JsonObjectReader TableReader(std::shared_ptr<const nlohmann::json> document, const std::string& what);

// Empty: the game's own folder.
void SetContentFolder(const std::string& folder);
const std::string& ContentFolder();

// Checks the whole `text` of a table and keeps it only when it is sound; `what` names the
// file in the one-line `error`.
using TableParser = std::function<bool(const std::string& text, const std::string& what, std::string& error)>;
// Reads table `name` (for example "camera.json") from `folder` (empty: the content folder)
// and hands it to `parse`. `kind` names the table in messages ("the camera table").
bool LoadTable(const std::string& folder, const char* name, const char* kind, const TableParser& parse,
               std::string& error);

class TableCacheBase;

struct ContentTable {
    const char* name;  // the file in the content folder
    TableCacheBase& (*cache)();
    // Reads it from `folder` (empty: the content folder) and keeps it when sound.
    bool load(const std::string& folder, std::string& error) const;
    // Checks a parsed document of it as its text would be checked, keeping nothing.
    bool check(std::shared_ptr<const nlohmann::json> document, const std::string& what, std::string& error) const;
};
// Every authored table, in the order the program loads them.
const std::vector<ContentTable>& ContentTableList();

// Every table from `folder` (empty: the game's own), in order; false with the first failure.
bool LoadContentTables(const std::string& folder, std::string& error);

// The whole text of the file at `path`, within the same bounds; false with `error` saying why.
bool ReadTableFile(const std::string& path, std::string& text, std::string& error);
// The same, without a word.
bool ReadTableFile(const std::string& path, std::string& text);

}  // namespace content
