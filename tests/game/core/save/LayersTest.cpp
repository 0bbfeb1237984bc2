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

// A key family's header is what a file includes to read only that family; one that pulled in
// the gateway or a sibling family would quietly bring every key back.
TEST(Layers, KeyFamilyHeadersIncludeNoOtherFamily) {
    const fs::path folder = SourceRoot() / "game/core/save";
    int families = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Prefs", 0) != 0 || entry.path().extension() != ".h") continue;
        ++families;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            if (line.rfind("#include \"game/core/save/P", 0) != 0) continue;
            const bool sibling = line.find("/Prefs") != std::string::npos &&
                                 line.find("/PrefsFamily.h\"") == std::string::npos;
            const bool gateway = line.find("/PlayerPrefsController.h\"") != std::string::npos;
            if (sibling || gateway) ADD_FAILURE() << name << ":" << n << ": " << line;
        }
    }
    EXPECT_GT(families, 1) << "no key family headers found in " << folder;
}
