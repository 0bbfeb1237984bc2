/*
 * Checks that a data folder refused for an overlong path or name reports an error and leaves no
 * half-made parent folders behind.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TempDir.h"

using engine::DataFolder;
namespace fs = std::filesystem;

TEST(DataFolder, AFolderThatCannotBeUsedLeavesNothingItCreatedBehind) {
    TempDir dir;
    const std::string kept = dir.File("kept");
    fs::create_directories(kept);
    std::string tooLongPath = kept;
    while (tooLongPath.size() < 5000)
        tooLongPath += "/" + std::string(200, 'a');
    const std::string cases[] = {
        tooLongPath,                             // past the longest path the system opens
        kept + "/sub/" + std::string(300, 'b'),  // one name past the longest name
        kept + "/sub/deeper/" + std::string(300, 'c'),
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path.substr(kept.size(), 60));
        std::string error;
        EXPECT_FALSE(DataFolder::Use(path, error));
        EXPECT_FALSE(error.empty());
        // In the last two cases "sub" can be created before the long final name fails, so this
        // holds only if such parents are removed again.
        EXPECT_TRUE(fs::is_empty(kept));
    }
}
