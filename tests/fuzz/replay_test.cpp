/*
 * Replays the kept inputs as ordinary tests, one for each target: it boots the game, runs the
 * files in the folder of that name and reports those that throw.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "fuzz/fuzz_targets.h"

namespace {

class FuzzInputs : public testing::TestWithParam<std::string> {};

TEST_P(FuzzInputs, DoNoHarm) {
    FuzzTargets::Prepare();
    const auto folder = std::filesystem::path(FUZZ_INPUTS) / GetParam();
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        EXPECT_NO_THROW(FuzzTargets::All().at(GetParam())(ReadFile(file).value())) << file;
    }
    FuzzTargets::Finish();
}

std::vector<std::string> TargetNames() {
    const auto names = std::views::keys(FuzzTargets::All());
    return {names.begin(), names.end()};
}

// The names become parts of test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kept, FuzzInputs, testing::ValuesIn(TargetNames()),
                         [](const auto& target) { return target.param; });

}  // namespace
