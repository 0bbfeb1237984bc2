// The floors' include rule, read from the sources: a lower floor that includes a higher one
// builds today and tangles tomorrow, so the build's tests refuse it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {
namespace fs = std::filesystem;

fs::path SourceRoot() {
    return fs::path(VELKARON_CONTENT_DIR).parent_path().parent_path();
}

// "file:line: include" for every quoted include under `folder` that starts with none of `allowed`.
std::vector<std::string> UpwardIncludes(const fs::path& folder, const std::vector<std::string_view>& allowed) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            constexpr std::string_view kInclude = "#include \"";
            if (line.rfind(kInclude, 0) != 0) continue;
            const std::string_view target = std::string_view(line).substr(kInclude.size());
            bool ok = false;
            for (const std::string_view prefix : allowed) ok = ok || target.rfind(prefix, 0) == 0;
            if (!ok) found.push_back(fs::relative(entry.path(), SourceRoot()).string() + ":" + std::to_string(n) + ": " + line);
        }
    }
    return found;
}
}  // namespace

TEST(Layers, LowerFloorsIncludeNothingAbove) {
    struct Case {
        const char* folder;
        std::vector<std::string_view> allowed;
    };
    const Case cases[] = {
        {"engine", {"engine/"}},
        {"game/core/save", {"engine/", "game/core/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const fs::path folder = SourceRoot() / c.folder;
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        for (const std::string& hit : UpwardIncludes(folder, c.allowed)) ADD_FAILURE() << hit;
    }
}
