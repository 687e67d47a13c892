/*
 * Writes files and reads them back: an empty one gives "", a missing one or a folder gives
 * nullopt.
 */
#include "base/files.h"

#include <gtest/gtest.h>

namespace {

TEST(FilesTest, AFileReadsWholeAndWhatIsNoFileReadsAsNone) {
    const TemporaryFolder folder;
    const std::string bytes(100'000, 'x');
    // The differing tail would betray a read that stopped short.
    ASSERT_TRUE(WriteFileAtomically(folder.Path() / "big", bytes + "end"));
    EXPECT_EQ(ReadFile(folder.Path() / "big"), bytes + "end");
    ASSERT_TRUE(WriteFileAtomically(folder.Path() / "empty", ""));
    EXPECT_EQ(ReadFile(folder.Path() / "empty"), "");
    EXPECT_EQ(ReadFile(folder.Path() / "missing"), std::nullopt);
    EXPECT_EQ(ReadFile(folder.Path()), std::nullopt);
}

}  // namespace
