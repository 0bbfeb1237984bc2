/*
 * Checks how a start takes over a data folder, with its lock, store and logs, and how it refuses
 * one that is in use or cannot be written. Some tests call UseDataFolder in this process; others
 * run the game as a second process and judge it by exit code and output. The open store and the
 * lock belong to the process, so a test closes PlayerPrefs and releases InstanceLock before
 * another process may have the folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "content/core/DataFolderSetup.h"
#include "engine/platform/InstanceLock.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "support/RunGame.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

TEST(DataFolderSetup, EveryLogAndTheStoreLandInTheDataFolder) {
    TempDir dir;
    const std::string data = dir.File("data");
    ASSERT_TRUE(content::UseDataFolder(data, "", true));

    engine::Services::GetAnalytics().LogEvent("probe");
    engine::AttributionEvent event;
    event.token = "abc123";
    engine::Services::GetAttribution().TrackEvent(event);

    for (const char* file : {"prefs.db", "events.jsonl", "attribution.jsonl"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(std::filesystem::exists(data + "/" + file));
    }
    std::ifstream attribution(data + "/attribution.jsonl");
    std::string line;
    std::getline(attribution, line);
    // The quotes are part of the search, so the token has to stand as a whole JSON string.
    EXPECT_NE(line.find("\"abc123\""), std::string::npos);
}

namespace {
// Looks at the folder's top level only, not inside its subfolders.
bool AnythingMovedAside(const std::string& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find("damaged") != std::string::npos) return true;
    return false;
}

// Counts newlines, so a last line without one is not counted: "a\nb" gives 1.
int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}
}  // namespace

// A second copy once took the first one's busy store for damage and moved it aside.
TEST(DataFolderSetup, ASecondCopyOnTheSameFolderRefusesToStartAndTheFirstKeepsItsStore) {
    TempDir dir;
    const std::string data = dir.File("data");
    ASSERT_TRUE(content::UseDataFolder(data, "", true));
    engine::PlayerPrefs::SetInt("s_id010", 777);
    ASSERT_TRUE(engine::PlayerPrefs::Save());

    std::string output;
    // This process still holds the folder, which makes the game started here the second copy.
    EXPECT_EQ(RunGame("--data " + data + " --frames 5", &output), 1);
    EXPECT_EQ(LineCount(output), 1) << output;
    EXPECT_NE(output.find("another copy of the game is running"), std::string::npos) << output;

    // A new value after the refusal: reading 778 at the end, not 777, proves that the first copy's
    // store still took writes.
    engine::PlayerPrefs::SetInt("s_id010", 778);
    EXPECT_TRUE(engine::PlayerPrefs::Save());
    EXPECT_FALSE(AnythingMovedAside(data));
    // Both have to go before the next run, which would otherwise be refused as the one above was.
    engine::PlayerPrefs::Close();
    engine::InstanceLock::Release();
    // The first copy gone, the next start takes the folder and its progress.
    EXPECT_EQ(RunGame("--data " + data + " --frames 1"), 0);
    ASSERT_TRUE(engine::PlayerPrefs::Open(data + "/prefs.db"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("s_id010", 0), 778);
}

// Once accepted: every save then failed with a log line and the run's progress was lost.
TEST(DataFolderSetup, AStoreOrFolderThatCannotBeWrittenStopsTheStart) {
    namespace fs = std::filesystem;
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    struct Case {
        const char* why;
        fs::perms folder;
        fs::perms store;
    };
    // The read-only folder keeps its execute bits, without which nothing inside could be reached;
    // it loses only the right to create or remove files. The other case is the reverse: an open
    // folder holding a store file that cannot be written.
    const Case cases[] = {
        {"read-only store", fs::perms::all, readOnly},
        {"read-only folder",
         readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec, fs::perms::all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TempDir dir;
        const std::string data = dir.File("data");
        // A normal start makes the store first, so both cases meet an existing one with progress
        // in it.
        ASSERT_TRUE(content::UseDataFolder(data, "", true));
        engine::PlayerPrefs::SetInt("s_id010", 777);
        ASSERT_TRUE(engine::PlayerPrefs::Save());
        engine::PlayerPrefs::Close();
        engine::InstanceLock::Release();
        // The unprivileged child has to pass through this folder to the data folder, and writes
        // its stderr file here.
        fs::permissions(dir.path, fs::perms::all);
        fs::permissions(data + "/prefs.db", c.store);
        fs::permissions(data, c.folder);
        const std::string said = dir.File("stderr");
        // Root is not held back by permission bits, so the attempt runs without its privileges.
        // The lambda's result comes back as the code: 0 for a refusal, 1 if the folder was
        // accepted, 2 if stderr could not be redirected.
        const int code = RunUnprivileged([&] {
            if (!std::freopen(said.c_str(), "w", stderr)) return 2;
            const bool used = content::UseDataFolder(data, "", true);
            std::fflush(stderr);
            return used ? 1 : 0;
        });
        // Given back before the skip below can leave the test, since files cannot be removed from
        // a folder without write permission.
        fs::permissions(data, fs::perms::all);
        if (code == kCannotDropPrivileges) GTEST_SKIP() << "cannot drop root's privileges here";
        EXPECT_EQ(code, 0);
        std::ifstream in(said);
        const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(LineCount(output), 1) << output;
        EXPECT_NE(output.find("cannot be written"), std::string::npos) << output;
        EXPECT_FALSE(AnythingMovedAside(data));
    }
}

// A folder the system can make but the store cannot open in (its path is past SQLite's
// limit) once left its folders and instance.lock behind.
TEST(DataFolderSetup, AFolderTheStoreCannotUseLeavesNothingBehind) {
    TempDir dir;
    // Each name has 200 characters, under the usual limit of 255 for one name, so the folders can
    // be made; together they pass 600.
    const std::string data =
        dir.File(std::string(200, 'a') + "/" + std::string(200, 'b') + "/" + std::string(200, 'c'));
    std::string output;
    EXPECT_EQ(RunGame("--data " + data + " --frames 1", &output), 1);
    EXPECT_EQ(LineCount(output), 1) << output;
    // The streamed message is evaluated only on failure, when the folder has an entry for the
    // iterator to point at.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path))
        << "left " << std::filesystem::directory_iterator(dir.path)->path();

    // A folder that was there before keeps what it had.
    std::filesystem::create_directories(data);
    { std::ofstream(data + "/mine.txt") << "kept"; }
    // The same refusal, but the folders are not this start's own, so its tidying up has to leave
    // them alone.
    EXPECT_EQ(RunGame("--data " + data + " --frames 1", &output), 1);
    EXPECT_TRUE(std::filesystem::exists(data + "/mine.txt"));
}
