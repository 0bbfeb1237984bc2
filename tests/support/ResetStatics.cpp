// Every test starts from the static state of a fresh process, so the suite passes run as one
// process as well as one process per test.
#include <gtest/gtest.h>

#include "content/ContentTables.h"
#include "engine/render/TextureTints.h"
#include "game/GameStatics.h"

namespace {

class ResetStaticsListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        game::ResetGameStatics();
        content::SetContentFolder("");
        engine::TextureTints::Clear();
    }
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ResetStaticsListener);
    return true;
}();

}  // namespace
