#include "content/core/ContentTables.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/core/ContentStatics.h"
#include "content/enemies/EnemyContent.h"
#include "content/enemies/HerdContent.h"
#include "engine/render/TextureTints.h"
#include "support/RunGame.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

namespace {

std::string BuiltInText(const std::string& name) {
    std::ifstream in(std::string(VELKARON_CONTENT_DIR) + "/" + name);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A content folder holding every built-in table.
void CopyTables(const TempDir& dir) {
    for (const content::ContentTable& t : content::ContentTableList())
        std::filesystem::copy_file(std::string(VELKARON_CONTENT_DIR) + "/" + t.name, dir.File(t.name),
                                   std::filesystem::copy_options::overwrite_existing);
}

// Every loaded table back to the game's own, so later tests in this process see them.
void ReloadBuiltIn() {
    std::string error;
    ASSERT_TRUE(content::LoadContentTables("", error)) << error;
}

}  // namespace

// Weapons, arena, camera and tutorial once ran on with their defaults (or crashed), and were
// read from the game's folder whatever --content said.
TEST(ContentTables, AMissingOrDamagedTableStopsTheProgramWithOneLineNamingIt) {
    struct Damage {
        const char* what;
        bool refusesEmptyObject;
    };
    for (const content::ContentTable& table : content::ContentTableList()) {
        const std::string name = table.name;
        const bool defaultsOnly = name == "camera.json" || name == "tutorial.json" || name == "inventory.json" ||
                                  name == "menu.json" || name == "lootboxes.json";
        struct Case {
            const char* why;
            std::string text;  // written as the table; empty: see `make`
            int make;          // 0 write text, 1 remove, 2 directory, 3 pipe, 4 endless device
        };
        std::vector<Case> cases = {{"missing", "", 1},
                                   {"garbage", "{\"melee\": [1, 2", 0},
                                   {"not an object", "[1, 2]", 0},
                                   {"a directory", "", 2},
                                   {"a pipe", "", 3},
                                   {"a link to an endless device", "", 4}};
        if (!defaultsOnly) cases.push_back({"empty object", "{}", 0});
        for (const Case& c : cases) {
            SCOPED_TRACE(name + ": " + c.why);
            TempDir dir;
            CopyTables(dir);
            const std::string file = dir.File(name);
            std::filesystem::remove(file);
            if (c.make == 0) std::ofstream(file) << c.text;
            if (c.make == 2) std::filesystem::create_directory(file);
            if (c.make == 3) {
                ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
            }
            if (c.make == 4) std::filesystem::create_symlink("/dev/zero", file);
            std::string out;
            EXPECT_EQ(RunGame("--content " + dir.path + " --data " + dir.File("d") + " --frames 1", &out), 1);
            EXPECT_NE(out.find(file), std::string::npos) << out;
            EXPECT_EQ(out.rfind("velkaron: ", 0), 0u) << out;
            EXPECT_EQ(out.find('\n'), out.size() - 1) << "one line: " << out;
            EXPECT_FALSE(std::filesystem::exists(dir.File("d"))) << "stopped before the data folder";
        }
    }
}

TEST(ContentTables, OnlyRegularFilesOfBoundedSizeAreRead) {
    TempDir dir;
    const std::string fifo = dir.File("fifo.json");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string zero = dir.File("zero.json");
    std::filesystem::create_symlink("/dev/zero", zero);
    const std::string big = dir.File("big.json");
    { std::ofstream(big) << std::string(content::kMaxTableBytes + 1, ' '); }
    struct Case {
        std::string path;
        std::string error;
    };
    const Case cases[] = {
        {fifo, "is not a regular file"},
        {zero, "is not a regular file"},
        {dir.path, "is not a regular file"},
        {big, "is larger than 4194304 bytes"},
        {dir.File("none.json"), "cannot be read: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string text, error;
        EXPECT_FALSE(content::ReadTableFile(c.path, text, error));
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(text.empty());
    }
}

TEST(ContentTables, CountsThatSizeTheSceneAreBounded) {
    struct Case {
        const char* table;
        const char* pointer;
        const char* named;
    };
    const Case cases[] = {
        {"weapons.json", "/shields/debrisPieces", "shields.debrisPieces"},
        {"arena.json", "/effects/starCarriers", "effects.starCarriers"},
        {"enemies.json", "/rocketLauncher/exhaust/maxParticles", "rocketLauncher.exhaust.maxParticles"},
        {"enemies.json", "/rocketLauncher/exhaust/rateOverTime", "rocketLauncher.exhaust.rateOverTime"},
        {"league_robot.json", "/shields/0/parts", "shields[0].parts"},
        {"league_robot.json", "/weapons/0/trails", "weapons[0].trails"},
    };
    for (const Case& c : cases) {
        for (const double value : {1e9, -1.0, 2147483648.0}) {
            SCOPED_TRACE(std::string(c.table) + " " + std::to_string(value));
            TempDir dir;
            nlohmann::json doc = nlohmann::json::parse(BuiltInText(c.table));
            doc[nlohmann::json::json_pointer(c.pointer)] = value;
            std::ofstream(dir.File(c.table)) << doc.dump();
            std::string error;
            for (const content::ContentTable& t : content::ContentTableList())
                if (std::string(t.name) == c.table) {
                    EXPECT_FALSE(t.load(dir.path, error));
                }
            EXPECT_NE(error.find(c.named), std::string::npos) << error;
        }
    }
    // Each object of a table builds something, so their number is bounded as well: a list of
    // nine thousand poses, sixty bytes each, is refused before any is built.
    TempDir dir;
    nlohmann::json doc = nlohmann::json::parse(BuiltInText("enemies.json"));
    nlohmann::json& poses = doc["monsters"][0]["poses"];
    poses = nlohmann::json::array();
    for (int i = 0; i < 9000; ++i)
        poses.push_back({{"name", "posStd"}, {"value", {0.0, 0.0, 0.0}}});
    std::ofstream(dir.File("enemies.json")) << doc.dump();
    std::string error;
    EXPECT_FALSE(content::LoadEnemyTable(dir.path, error));
    EXPECT_NE(error.find("monsters[0].poses takes the text past 8192 objects"), std::string::npos) << error;
    ReloadBuiltIn();
}

// A second entry under the same identity would be found in place of the first, or never.
TEST(ContentTables, RepeatedEntriesAreRefused) {
    struct Case {
        const char* table;
        const char* list;  // its first element is added again
        const char* named;
    };
    const Case cases[] = {
        {"arena.json", "/locations", "locations[11].id repeats"},
        {"equipment.json", "/pools", "eqType repeats"},
        {"equipment.json", "/pools/0/items", "Item_Unique_ID repeats"},
        {"equipment.json", "/pools/0/items/0/upgradeableSpecs", "itemSpecID repeats"},
        {"player_robot.json", "/animator/parameters", "repeats the name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + c.list);
        TempDir dir;
        nlohmann::json doc = nlohmann::json::parse(BuiltInText(c.table));
        nlohmann::json& list = doc[nlohmann::json::json_pointer(c.list)];
        list.push_back(list[0]);
        std::ofstream(dir.File(c.table)) << doc.dump();
        std::string error;
        for (const content::ContentTable& t : content::ContentTableList()) {
            if (std::string(t.name) == c.table) {
                EXPECT_FALSE(t.load(dir.path, error));
            }
        }
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
    ReloadBuiltIn();
}

namespace {

// Every field and list of a table by JSON pointer; of a list's elements, the first only, as
// the rest share its shape.
void Walk(const nlohmann::json& v, const std::string& at, std::vector<std::string>& out) {
    if (!at.empty()) out.push_back(at);
    if (v.is_object()) {
        for (auto it = v.begin(); it != v.end(); ++it)
            Walk(it.value(), at + "/" + it.key(), out);
    } else if (v.is_array()) {
        if (!v.empty()) Walk(v[0], at + "/0", out);
    }
}

}  // namespace

// Each field of each table, one at a time: of the wrong kind, far out of range, emptied or
// doubled. The loader refuses with one line or keeps a table it can build from; it never
// crashes (the sanitizer build runs this too), and a field of the wrong kind is never taken.
// The damage is done to the parsed document and undone after each check, so each case costs
// one check of the table, not a copy, a write and a parse of the whole file.
TEST(ContentTables, EveryDamagedFieldIsRefusedOrHarmless) {
    LogCapture log;
    for (const content::ContentTable& table : content::ContentTableList()) {
        const auto doc = std::make_shared<nlohmann::json>(nlohmann::json::parse(BuiltInText(table.name)));
        std::vector<std::string> pointers;
        Walk(*doc, "", pointers);
        const std::string what = std::string("the table ") + table.name;
        for (const std::string& pointer : pointers) {
            const nlohmann::json::json_pointer at(pointer);
            nlohmann::json& field = (*doc)[at];
            std::vector<std::pair<nlohmann::json, bool>> mutations;  // value, must be refused
            if (field.is_number()) {
                mutations = {{"x", true}, {2147483648LL, false}, {-1e300, false}};
            } else if (field.is_string()) {
                mutations = {{7, true}, {"", false}};
            } else if (field.is_boolean()) {
                mutations = {{2, true}};
            } else if (field.is_array()) {
                nlohmann::json doubled = field;
                if (!field.empty()) doubled.push_back(field[0]);
                mutations = {{nlohmann::json::array(), false}, {doubled, false}, {"x", true}};
            } else if (field.is_object()) {
                mutations = {{nlohmann::json::object(), false}, {7, true}};
            }
            nlohmann::json original = std::move(field);
            for (const auto& [value, refused] : mutations) {
                SCOPED_TRACE(std::string(table.name) + " " + pointer + " = " + value.dump());
                (*doc)[at] = value;
                std::string error;
                const bool kept = table.check(doc, what, error);
                if (refused) {
                    EXPECT_FALSE(kept);
                }
                if (!kept) {
                    EXPECT_NE(error.find(what), std::string::npos) << error;
                    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
                }
            }
            (*doc)[at] = std::move(original);
        }
    }
}

// A misspelt field would be a default nobody chose: each table that loads names every field it
// does not read, in one warning line, at the top and nested alike; the shipped tables have none.
TEST(ContentTables, EveryUnknownFieldIsNamedInOneWarningLine) {
    LogCapture log;
    ReloadBuiltIn();
    EXPECT_EQ(log.Count("unknown field"), 0);
    for (const content::ContentTable& table : content::ContentTableList()) {
        SCOPED_TRACE(table.name);
        nlohmann::json doc = nlohmann::json::parse(BuiltInText(table.name));
        doc["speling"] = 1;
        std::vector<std::string> pointers;
        Walk(doc, "", pointers);
        std::string nested;
        for (const std::string& pointer : pointers)
            if (doc[nlohmann::json::json_pointer(pointer)].is_object()) {
                nested = pointer;
                break;
            }
        if (!nested.empty()) doc[nlohmann::json::json_pointer(nested)]["misspelt"] = true;
        TempDir dir;
        std::ofstream(dir.File(table.name)) << doc.dump();
        engine::Log::ClearCaptured();
        std::string error;
        ASSERT_TRUE(table.load(dir.path, error)) << error;
        ASSERT_EQ(log.Count("unknown field"), 1);
        EXPECT_TRUE(log.Contains(dir.File(table.name)));
        EXPECT_TRUE(log.Contains("speling"));
        if (!nested.empty()) {
            EXPECT_TRUE(log.Contains("misspelt")) << nested;
        }
    }
    ReloadBuiltIn();
}

// A table another folder gave, one a caller kept and the defaults kept after a failure are a
// session's own: the statics' reset forgets them, so the next session reads the game's tables,
// and the texture tints go with them. The game's own tables, the same for every session, stay.
TEST(ContentTables, TheStaticsResetForgetsEveryTableButTheGamesOwn) {
    const content::HerdTable* own = content::CurrentHerdTable();
    ASSERT_NE(own, nullptr);
    const float ownHealth = own->healthTotal;
    TempDir dir;
    CopyTables(dir);
    nlohmann::json herd = nlohmann::json::parse(BuiltInText("herd.json"));
    herd["healthTotal"] = ownHealth + 1.0f;
    std::ofstream(dir.File("herd.json"), std::ios::trunc) << herd.dump();
    std::string error;
    ASSERT_TRUE(content::LoadContentTables(dir.path, error)) << error;
    EXPECT_FLOAT_EQ(content::CurrentHerdTable()->healthTotal, ownHealth + 1.0f);
    engine::TextureTints::Register("tint", {1.0f, 0.0f, 0.0f, 1.0f});

    content::ResetContentStatics();
    EXPECT_EQ(content::ContentFolder(), VELKARON_CONTENT_DIR);
    ASSERT_NE(content::CurrentHerdTable(), nullptr);
    EXPECT_FLOAT_EQ(content::CurrentHerdTable()->healthTotal, ownHealth);
    EXPECT_EQ(engine::TextureTints::Find("tint"), nullptr);
    const content::HerdTable* reread = content::CurrentHerdTable();
    content::ResetContentStatics();
    EXPECT_EQ(content::CurrentHerdTable(), reread) << "the game's own table is kept";
}
