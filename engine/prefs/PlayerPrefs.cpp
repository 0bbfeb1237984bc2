/*
 * Owns the one store behind the static calls, swapping it on open and making one in memory when it
 * is first needed.
 */
#include "engine/prefs/PlayerPrefs.h"

namespace engine {

bool PlayerPrefs::Open(const std::string& path, std::string* error) {
    // Opened aside first, so a failure leaves the current store in use.
    auto opened = PrefsStore::OpenFile(path, error);
    if (!opened) return false;
    store = std::move(opened);
    return true;
}

void PlayerPrefs::OpenInMemory() {
    store = PrefsStore::OpenInMemory();
}

void PlayerPrefs::Close() {
    store.reset();
}

PrefsStore& PlayerPrefs::Store() {
    if (!store) OpenInMemory();
    return *store;
}

}  // namespace engine
