#pragma once
// Points every service that keeps files at the player's data folder: the preference store,
// the remote-settings file, the analytics and the attribution logs.
#include <string>

namespace content {

// `dataDir` is the folder to use; the program resolves its default one, as only the program
// knows its name. `remoteConfigFile` empty: remote-config.json in the folder when present.
// False, with a message on standard error, when the folder (none given included) or the store
// cannot be used.
bool UseDataFolder(const std::string& dataDir, std::string remoteConfigFile, bool offline);

}  // namespace content
