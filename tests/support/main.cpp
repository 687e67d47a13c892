// A process holds one game, so each test of the game gets a process of its own. ctest sees to that
// by naming one test at a time; this does the same for a test program that is run by hand.

#include <fnmatch.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/strings.h"

namespace {

bool MatchesAny(const std::string& name, const std::string& patterns) {
    return std::ranges::any_of(Split(patterns, ':'), [&](const std::string& pattern) {
        return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
    });
}

std::vector<std::string> SelectedTests() {
    const std::vector<std::string> filter = Split(GTEST_FLAG_GET(filter), '-');
    const testing::UnitTest& program = *testing::UnitTest::GetInstance();
    std::vector<std::string> names;
    for (int i = 0; i < program.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *program.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const auto name = fmt::format("{}.{}", suite.name(), suite.GetTestInfo(j)->name());
            const bool isWanted = filter[0].empty() || MatchesAny(name, filter[0]);
            const bool isExcluded = filter.size() > 1 && MatchesAny(name, filter[1]);
            if (isWanted && !isExcluded) names.push_back(name);
        }
    }
    return names;
}

bool PassesAlone(const char* program, const std::string& name) {
    std::fflush(nullptr);
    const pid_t test = fork();
    if (test == 0) {
        execl("/proc/self/exe", program, ("--gtest_filter=" + name).c_str(), "--gtest_brief=1",
              nullptr);
        _exit(1);
    }
    int status = -1;
    waitpid(test, &status, 0);
    return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const std::vector<std::string> names = SelectedTests();
    if (names.size() <= 1 || GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    std::vector<std::string> failed;
    for (const std::string& name : names) {
        if (!PassesAlone(argv[0], name)) failed.push_back(name);
    }
    fmt::print("\n{} of {} tests passed.\n", names.size() - failed.size(), names.size());
    for (const std::string& name : failed) fmt::print("FAILED: {}\n", name);
    return failed.empty() ? 0 : 1;
}
