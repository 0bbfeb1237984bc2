#pragma once
// The services kit's authored settings (content/data/kit.json): its switches, the defaults
// of its advert values, the identifiers of its services, the ad-unit names and the store
// links. Every field must be there; a secret key is refused (none ships with the game).
#include <string>

namespace content {

class TableCacheBase;

TableCacheBase& KitTableCache();
bool ParseKitTable(const std::string& text, const std::string& what, std::string& error);
bool LoadKitTable(const std::string& folder, std::string& error);

}  // namespace content
