// The JSON object reader on any text: every field kind under names the text may or may not
// hold, and the records the remote settings carry. Crashes, sanitizer reports and leaks are
// what it looks for.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/JsonObjectReader.h"
#include "engine/log/Log.h"
#include "game/core/save/ChancesForCores.h"
#include "game/core/save/SubscriptionOfferSetup.h"
#include "game/core/save/UpgradeCosts.h"
#include "game/core/save/WinRewardRvSetup.h"
#include "game/core/save/WinRewardSetup_v2.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::StartCapture(true);  // quiet: a warning per malformed input is expected
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    engine::JsonObjectReader reader(text, "fuzz");
    int i = 7;
    int64_t wide = 7;
    float f = 0.5f;
    double d = 0.5;
    bool b = true;
    std::string s = "kept";
    for (const char* name : {"a", "b", "c", "enable", "large_amount", ""}) {
        reader.Read(name, i);
        reader.Read(name, wide);
        reader.Read(name, f);
        reader.Read(name, d);
        reader.Read(name, b);
        reader.Read(name, s);
    }

    (void)game::ChancesForCores::FromJson(text);
    (void)game::UpgradeCosts::FromJson(text);
    (void)game::SubscriptionOfferSetup::FromJson(text);
    (void)game::WinRewardSetup_v2::FromJson(text);
    (void)game::WinRewardRvSetup::FromJson(text);
    engine::Log::ClearCaptured();
    return 0;
}
