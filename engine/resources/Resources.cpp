/*
 * Holds the assets in one map from name to type-erased pointer plus type tag; the header's
 * templates erase the type on Store and restore it after Find has matched the tag.
 */
#include "engine/resources/Resources.h"

#include <map>

#include "engine/log/Log.h"

namespace engine {

namespace {
struct Entry {
    std::shared_ptr<void> asset;
    const void* type = nullptr;
};

std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}
}  // namespace

void Resources::Store(std::string name, std::shared_ptr<void> asset, const void* type) {
    if (!asset) {
        Log::Error(fmt::format("Resource '{}' was registered empty", name));
        return;
    }
    auto& table = Table();
    if (table.contains(name))
        Log::Warning(fmt::format("Resource '{}' was registered twice; the last one counts", name));
    table.insert_or_assign(std::move(name), Entry{std::move(asset), type});
}

// The result points into the table entry, so it holds only until that name is replaced or the
// table cleared; Load copies the shared_ptr at once.
const std::shared_ptr<void>* Resources::Find(std::string_view name, const void* type) {
    const auto it = Table().find(name);
    if (it == Table().end()) {
        Log::Error(fmt::format("Resource '{}' is not registered", name));
        return nullptr;
    }
    if (it->second.type != type) {
        Log::Error(fmt::format("Resource '{}' is not of the requested type", name));
        return nullptr;
    }
    return &it->second.asset;
}

bool Resources::Contains(std::string_view name) {
    return Table().find(name) != Table().end();
}

// Drops only the table's shares: an asset still held by a caller lives on.
void Resources::ResetStatics() {
    Table().clear();
}

}  // namespace engine
