/*
 * Accepts the data folder, takes its instance lock, opens the preference store and only then
 * passes file locations to the local services. The order matters: the lock, store and log paths
 * are built by DataFolder, so the folder must be in use first. A failure in any of these three
 * steps returns before a service is configured.
 */
#include "content/DataFolderSetup.h"

#include <cstdio>
#include <filesystem>

#include "engine/platform/DataFolder.h"
#include "engine/platform/InstanceLock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"

namespace content {

bool UseDataFolder(const std::string& dataDir, std::string remoteConfigFile, bool offline) {
    std::string error;
    if (!engine::DataFolder::Use(dataDir, error)) {
        std::fprintf(stderr, "velkaron: %s\n", error.c_str());
        return false;
    }
    // Taken before the store is opened: a second copy must not even read it while the
    // first one writes.
    if (!engine::InstanceLock::Acquire(engine::DataFolder::File("instance.lock"), error) ||
        !engine::PlayerPrefs::Open(engine::DataFolder::File("prefs.db"), &error)) {
        std::fprintf(stderr, "velkaron: %s\n", error.c_str());
        return false;
    }
    // A file given by the caller wins. With none given and none in the folder, the name stays
    // empty and is passed on so.
    if (remoteConfigFile.empty()) {
        const std::string local = engine::DataFolder::File("remote-config.json");
        if (std::filesystem::exists(local)) remoteConfigFile = local;
    }
    if (engine::LocalRemoteConfig* remote = engine::Services::GetLocalRemoteConfig())
        remote->Configure(remoteConfigFile, offline);
    if (engine::LocalAnalytics* analytics = engine::Services::GetLocalAnalytics())
        analytics->Configure(engine::DataFolder::File("events.jsonl"));
    if (engine::LocalAttributionService* attribution = engine::Services::GetLocalAttribution())
        attribution->SetFolder(engine::DataFolder::Path());
    return true;
}

}  // namespace content
