#pragma once
// The game's one preference store, reached through static calls: int, float and string
// values under string keys, read with a default, written, and made durable by Save(). The
// program opens it in the data folder at start-up; without that (tests, tools) the first
// use opens a fresh store in memory.
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace engine {

class PlayerPrefs {
public:
    // Replaces the current store. False when no usable store could be had there; the reason
    // goes to `error` when given, else to the log.
    static bool Open(const std::string& path, std::string* error = nullptr);
    static void OpenInMemory();
    static void Close();
    static bool IsOpen() { return store != nullptr; }
    static PrefsStore& Store();

    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool Save() { return Store().Save(); }
    // While one lives, the current store's saves are held and made as one at the end of the
    // outermost (see PrefsStore::BeginBatch).
    class SaveBatch {
    public:
        SaveBatch() { Store().BeginBatch(); }
        ~SaveBatch() {
            if (IsOpen()) Store().EndBatch();
        }
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
    };
    // No store: the next use opens a fresh one in memory. Unsaved changes are dropped.
    static void ResetStatics() { store.reset(); }

private:
    static inline std::unique_ptr<PrefsStore> store;
};

}  // namespace engine
