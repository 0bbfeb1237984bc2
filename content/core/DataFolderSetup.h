#pragma once
// Points every service that keeps files at the player's data folder: the preference store,
// the remote-settings file, the analytics and the attribution logs. The folder is locked
// for the rest of the run, so a second copy of the game cannot touch the first one's store.
#include <string>

namespace content {

// `dataDir` is the folder to use; the program resolves its default one, as only the program
// knows its name. `remoteConfigFile` empty: remote-config.json in the folder when present. False, with one line on standard error, when the folder or the store
// cannot be used (missing, not writable, busy, or in use by another copy of the game).
bool UseDataFolder(const std::string& dataDir, std::string remoteConfigFile, bool offline);

}  // namespace content
