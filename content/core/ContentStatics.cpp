/*
 * Calls three resets in turn; the empty folder name selects the built-in content folder.
 */
#include "content/core/ContentStatics.h"

#include "content/core/ContentTables.h"
#include "content/core/TableCache.h"
#include "game/GameStatics.h"

namespace content {

void ResetContentStatics() {
    SetContentFolder("");
    ResetTableCaches();
    game::ResetGameStatics();
}

}  // namespace content
