#pragma once
// The authored tables, read at start-up from one content folder: the game's own content/data
// unless the program names another. Every loader reads through LoadTable, so each table is
// taken only from a regular file of bounded size (a pipe or a device is refused, never waited
// on) and is checked whole before anything keeps it; any failure is one line naming the file.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace content {

// Far above any authored table; a file past it is refused rather than read into memory.
constexpr size_t kMaxTableBytes = 4u << 20;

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
