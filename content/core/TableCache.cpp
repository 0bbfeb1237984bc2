/*
 * Links each table cache into one global list as it is constructed, so that a single reset can
 * walk them all. It also holds the parts of a cache that do not depend on the table's type:
 * telling the game's own folder and warning of unread fields.
 */
#include "content/core/TableCache.h"

#include <vector>

namespace content {

namespace {

// Every cache made so far, newest first; the caches live as long as the program.
constinit TableCacheBase* firstCache = nullptr;

}  // namespace

// Pushes itself at the front of the list. The head is set at compile time, so this works even for
// a cache constructed during static initialisation.
TableCacheBase::TableCacheBase() : next(firstCache) {
    firstCache = this;
}

// Compares the text of the paths: the same folder spelt another way counts as foreign, and its
// table is read again after a reset.
bool TableCacheBase::IsOwnFolder(const std::string& folder) {
    return (folder.empty() ? ContentFolder() : folder) == VELKARON_CONTENT_DIR;
}

// Two unread fields a and b of bosses.json, say, give one line ending in ": unknown fields a, b
// (not read)".
void TableCacheBase::WarnUnknownKeys(const engine::JsonObjectReader& root, const std::string& what) {
    const std::vector<std::string> unknown = root.UnknownKeys();
    if (unknown.empty()) return;
    std::string line = what + (unknown.size() == 1 ? ": unknown field " : ": unknown fields ");
    for (size_t i = 0; i < unknown.size(); ++i)
        line += (i ? ", " : "") + unknown[i];
    engine::Log::Warning(line + " (not read)");
}

void ResetTableCaches() {
    for (TableCacheBase* cache = firstCache; cache; cache = cache->next)
        if (!cache->own) cache->Forget();
}

}  // namespace content
