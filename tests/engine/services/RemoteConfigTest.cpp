#include "engine/services/RemoteConfig.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/json/JsonParser.h"
#include "support/TempDir.h"
#include "support/TestScene.h"

using engine::LocalRemoteConfig;

namespace {
// Fetches `file` once and reports whether the fetch succeeded; the values become current.
bool FetchFrom(LocalRemoteConfig& config, const std::string& file) {
    config.Configure(file, false);
    // The callback writes to these locals by reference, so it has to run before this function
    // returns; the check on the called flag makes sure it did.
    bool result = false, called = false;
    config.FetchAsync([&](bool ok) {
        called = true;
        result = ok;
    });
    // The time passed is far beyond any moment the fetch could be waiting for, so a single poll is
    // enough to finish it.
    config.Poll(1e12);
    EXPECT_TRUE(called);
    if (result) config.Activate();
    return result;
}

std::string Write(const TempDir& dir, const std::string& text) {
    const std::string file = dir.File("remote-config.json");
    // Binary mode keeps the byte count equal to the text's length, which the size limit test
    // depends on. The temporary stream closes at the end of the statement, so the text is on disk
    // before the path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}
}  // namespace

// Each of these once crashed, hung or exhausted memory; now each is one failed fetch with
// one log line, and the defaults stay.
TEST(LocalRemoteConfig, HostileFilesFailTheFetchAndKeepTheDefaults) {
    TempDir dir;
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    const std::string fifo = dir.File("pipe");
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here.
    // The fetch has to refuse it by its file type instead of waiting.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = dir.File("big.json");
    {
        std::ofstream out(big, std::ios::binary);
        // The value alone fills the limit, and the key, quotes and braces around it add 8 bytes,
        // so the file is just too large.
        out << "{\"k\":\"" << std::string(LocalRemoteConfig::kMaxFileBytes, 'x') << "\"}";
    }
    struct Case {
        const char* why;
        std::string file;
        const char* logged;
    };
    const Case cases[] = {
        {"a value nested 50000 deep", Write(dir, R"({"unused": )" + deep + "}"), "nests deeper than"},
        {"nested only at the top", Write(dir, deep), "nests deeper than"},
        {"a device that never ends", "/dev/zero", "is not a regular file"},
        {"a pipe with no writer", fifo, "is not a regular file"},
        {"a file past the size limit", big, "is larger than"},
        {"a folder", dir.path, "is not a regular file"},
        {"a missing file", dir.File("none.json"), "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh capture for each case makes both counts of 1 belong to that file alone.
        LogCapture log;
        LocalRemoteConfig config;
        config.SetDefaults({{"coins", int64_t{500}}});
        EXPECT_FALSE(FetchFrom(config, c.file));
        config.SetDefaults({{"coins", int64_t{500}}});
        EXPECT_EQ(config.GetLong("coins"), 500);
        EXPECT_EQ(log.Count("the fetch failed"), 1);
        EXPECT_EQ(log.Count(c.logged), 1);
    }
}

TEST(LocalRemoteConfig, NestingAndSizeUpToTheirLimitsAreRead) {
    TempDir dir;
    LocalRemoteConfig config;
    // The object itself is the first level.
    const int inner = engine::JsonParser::kMaxDepth - 1;
    // With the enclosing object as one level and these brackets as the rest, the depth is exactly
    // the limit. An array value reads back as its JSON text, so the string can be compared
    // directly.
    const std::string nested = std::string(inner, '[') + "7" + std::string(inner, ']');
    ASSERT_TRUE(FetchFrom(config, Write(dir, R"({"n": )" + nested + "}")));
    EXPECT_EQ(config.GetString("n"), nested);
    EXPECT_FALSE(FetchFrom(config, Write(dir, R"({"n": [)" + nested + "]}")));  // one level more

    const std::string head = R"({"k":")", tail = "\"}";
    // The head takes 6 bytes and the tail 2, so the fill is the limit minus 8 and the whole file
    // is exactly as large as allowed.
    const std::string fill(LocalRemoteConfig::kMaxFileBytes - head.size() - tail.size(), 'x');
    ASSERT_TRUE(FetchFrom(config, Write(dir, head + fill + tail)));
    EXPECT_EQ(config.GetString("k").size(), fill.size());
}

TEST(LocalRemoteConfig, NumbersThatAreNotFiniteReadAsTheDefault) {
    TempDir dir;
    LocalRemoteConfig config;
    // Common number parsers accept words such as "nan" and "inf", and "1e400" overflows a double
    // to infinity, so a successful parse is not enough to accept a value. 3.5e38 is above the
    // float range but finite as a double.
    ASSERT_TRUE(FetchFrom(config, Write(dir, R"({"a": "nan", "b": "inf", "c": "-Infinity", "d": "1e400",
                                               "e": 3.5e38, "f": "12.5"})")));
    // Every key has both a fetched value and a default, so each read shows which one was used: "f"
    // must give 12.5, not 0.0.
    config.SetDefaults({{"a", 0.25}, {"b", 0.25}, {"c", int64_t{3}}, {"d", 0.25}, {"e", 0.25}, {"f", 0.0}});
    for (const char* key : {"a", "b", "d"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(config.GetDouble(key), 0.25);
        // The default 0.25 is cut to 0 when read as an integer.
        EXPECT_EQ(config.GetLong(key), 0);  // the default's conversion
    }
    EXPECT_EQ(config.GetDouble("c"), 3.0);
    EXPECT_EQ(config.GetLong("c"), 3);
    EXPECT_EQ(config.GetDouble("e"), 3.5e38);  // finite: narrowing is the reader's business
    EXPECT_EQ(config.GetDouble("f"), 12.5);
}

// The check answers on a thread that is not the caller's, one check after another, and the
// next poll (or the store's end) waits for it, so that what it hands over is there in the
// frame that polls.
TEST(LocalRemoteConfig, TheDependencyCheckAnswersOffTheCallersThreadByTheNextPoll) {
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::thread::id> answeredOn;
    std::vector<LocalRemoteConfig::DependencyStatus> answers;
    {
        LocalRemoteConfig config;
        for (auto status : {LocalRemoteConfig::DependencyStatus::Available,
                            LocalRemoteConfig::DependencyStatus::Unavailable}) {
            config.dependencies = status;
            config.CheckAndFixDependenciesAsync([&](LocalRemoteConfig::DependencyStatus s) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                answeredOn.push_back(std::this_thread::get_id());
                answers.push_back(s);
            });
            config.Poll(0.0);
            ASSERT_EQ(answers.size(), answeredOn.size());
        }
        config.CheckAndFixDependenciesAsync([&](LocalRemoteConfig::DependencyStatus s) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            answeredOn.push_back(std::this_thread::get_id());
            answers.push_back(s);
        });
    }  // gone before its last check answered
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], LocalRemoteConfig::DependencyStatus::Available);
    EXPECT_EQ(answers[1], LocalRemoteConfig::DependencyStatus::Unavailable);
    for (std::thread::id id : answeredOn)
        EXPECT_NE(id, caller);
}

// A forked child (the kill tests fork) has no thread behind its parent's worker, nor the
// answer to a check its parent asked just before: it neither hangs on them nor loses its own.
TEST(LocalRemoteConfig, AForkedChildsChecksAnswerThere) {
    LocalRemoteConfig parent;
    parent.CheckAndFixDependenciesAsync([](LocalRemoteConfig::DependencyStatus) {});
    parent.Poll(0.0);
    parent.CheckAndFixDependenciesAsync([](LocalRemoteConfig::DependencyStatus) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(10);  // a hang ends the child by a signal, not the suite
        parent.Poll(0.0);
        LocalRemoteConfig config;
        bool answered = false;
        config.CheckAndFixDependenciesAsync([&](LocalRemoteConfig::DependencyStatus) { answered = true; });
        config.Poll(0.0);
        _exit(answered ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}
