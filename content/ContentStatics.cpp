/*
 * Points the folder back at VELKARON_CONTENT_DIR, then resets the table caches and game statics.
 */
#include "content/ContentStatics.h"

#include "content/ContentTables.h"
#include "content/TableCache.h"
#include "game/GameStatics.h"

namespace content {

void ResetContentStatics() {
    SetContentFolder("");
    ResetTableCaches();
    game::ResetGameStatics();
}

}  // namespace content
