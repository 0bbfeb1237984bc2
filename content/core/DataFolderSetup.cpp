/*
 * Points each file-keeping service at one player folder and decides whether the program may run
 * from it. The folder is chosen first, then locked, then the preference store is opened; a failure
 * in any of the three prints one line and ends in false. Only after that are the remote settings,
 * analytics, notifications, attribution and receipts given their file paths. The offline flag is
 * handed on last.
 */
#include "content/core/DataFolderSetup.h"

#include <cstdio>
#include <filesystem>

#include "engine/platform/DataFolder.h"
#include "engine/platform/InstanceLock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/NetworkReachability.h"
#include "engine/services/Services.h"

namespace content {

// The steps depend on each other: DataFolder::File gives paths only in a folder already taken by
// Use, and the store is opened only under the lock. `remoteConfigFile` is taken by value because
// an empty one may be replaced below.
bool UseDataFolder(const std::string& dataDir, std::string remoteConfigFile, bool offline) {
    std::string error;
    if (!engine::DataFolder::Use(dataDir, error)) {
        std::fprintf(stderr, "velkaron: %s\n", error.c_str());
        return false;
    }
    // Taken before the store is opened: a second copy must not even read it while the
    // first one writes.
    const std::string lockFile = engine::DataFolder::File("instance.lock");
    // The || stops at the first failure, so a refused lock means the store is never opened, and
    // `error` holds the reason of whichever step failed.
    if (!engine::InstanceLock::Acquire(lockFile, error) ||
        !engine::PlayerPrefs::Open(engine::DataFolder::File("prefs.db"), &error)) {
        std::fprintf(stderr, "velkaron: %s\n", error.c_str());
        // A folder this run made holds only what it put there (a path too long for the
        // store, say): none of it is left behind.
        if (engine::DataFolder::CreatedFolder()) {
            // The lock is let go before its file is removed, and the store is closed before its
            // files are: some platforms refuse to delete an open file.
            engine::InstanceLock::Release();
            std::error_code ignored;
            std::filesystem::remove(lockFile, ignored);
            engine::PlayerPrefs::Close();
            // The store can leave side files next to prefs.db, so each possible one is tried;
            // `ignored` swallows the error for those that do not exist.
            for (const char* leftover : {"prefs.db", "prefs.db-wal", "prefs.db-shm", "prefs.db-journal"})
                std::filesystem::remove(engine::DataFolder::File(leftover), ignored);
        }
        // Comes last, as the removals above still ask DataFolder for their paths.
        engine::DataFolder::Abandon();
        return false;
    }
    // A path given by the caller wins. With none given and no such file in the folder, the path
    // stays empty and Configure receives it empty.
    if (remoteConfigFile.empty()) {
        const std::string local = engine::DataFolder::File("remote-config.json");
        if (std::filesystem::exists(local)) remoteConfigFile = local;
    }
    if (engine::LocalRemoteConfig* remote = engine::Services::GetLocalRemoteConfig())
        remote->Configure(remoteConfigFile, offline);
    engine::NetworkReachability::SetReachable(!offline);
    if (engine::LocalAnalytics* analytics = engine::Services::GetLocalAnalytics())
        analytics->Configure(engine::DataFolder::File("events.jsonl"));
    if (engine::LocalNotificationService* notifications = engine::Services::GetLocalNotifications())
        notifications->UseFile(engine::DataFolder::File("notifications.json"));
    if (engine::LocalAttributionService* attribution = engine::Services::GetLocalAttribution())
        attribution->SetFolder(engine::DataFolder::Path());
    if (engine::LocalStoreService* store = engine::Services::GetLocalStore())
        store->SetReceiptsFile(engine::DataFolder::File("purchases.jsonl"));
    engine::Services::SetNetworkReachable(!offline);
    return true;
}

}  // namespace content
