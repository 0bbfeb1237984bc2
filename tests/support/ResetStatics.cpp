// Every test starts from the static state of a fresh process, so the suite passes run as one
// process as well as one process per test.
#include <gtest/gtest.h>

#include "content/core/ContentStatics.h"

namespace {

class ResetStaticsListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { content::ResetContentStatics(); }
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ResetStaticsListener);
    return true;
}();

}  // namespace
