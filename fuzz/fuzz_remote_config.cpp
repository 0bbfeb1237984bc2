// The remote-settings reader on any file: the local service's file reading and its
// conversions of every key to each type, then the game's reader of its settings, the
// percent rewrite and the records among them.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "engine/json/JsonParser.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "fuzz/FuzzCheck.h"
#include "game/core/save/MyFirebaseRemoteConfig.h"

namespace {
// One file for the whole run, rewritten for each input.
const std::string& InputFile() {
    static const std::string file = [] {
        char pattern[] = "/tmp/velkaron-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        static const std::string folder = made ? made : "/tmp";
        std::atexit([] {
            std::error_code ignored;
            if (folder != "/tmp") std::filesystem::remove_all(folder, ignored);
        });
        return folder + "/remote-config.json";
    }();
    return file;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::StartCapture(true);
    const std::string& file = InputFile();
    if (std::FILE* out = std::fopen(file.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
    auto config = std::make_shared<engine::LocalRemoteConfig>();
    engine::Services::SetRemoteConfig(config);
    config->Configure(file, false);
    bool fetched = false;
    config->FetchAsync([&fetched](bool ok) { fetched = ok; });
    config->Poll(std::numeric_limits<double>::max());
    if (fetched) FUZZ_CHECK(config->Activate());

    // Every key the file holds, read as each type.
    nlohmann::json doc;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (engine::JsonParser::Parse(text, doc) == engine::JsonParser::Result::Ok && doc.is_object()) {
        for (const auto& item : doc.items()) {
            (void)config->GetString(item.key());
            (void)config->GetBool(item.key());
            (void)config->GetLong(item.key());
            FUZZ_CHECK(std::isfinite(config->GetDouble(item.key())));
        }
    }

    using R = game::MyFirebaseRemoteConfig;
    R::GetMyValues();
    config->Poll(std::numeric_limits<double>::max());  // the posted defaults, then the reading
    FUZZ_CHECK(std::isfinite(R::damage_grow_every_level));
    FUZZ_CHECK(std::isfinite(R::enemyLifeIncrease_every_level));
    FUZZ_CHECK(std::isfinite(R::cards_from_patrol_per_hour));
    FUZZ_CHECK(R::win_reward_screen_option >= 0 && R::win_reward_screen_option <= 2);
    FUZZ_CHECK(R::subscription_offer_setup.offer_x_faces == 1);

    engine::Services::SetRemoteConfig(nullptr);
    engine::Log::ClearCaptured();
    return 0;
}
