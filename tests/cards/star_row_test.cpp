/*
 * Checks that the gap between a row's stars is -12 when the count completes a tier and 2 when it
 * does not.
 */
#include "cards/ui/star_level_item.h"
#include "engine/layout/layout_box.h"
#include "support/screen_test.h"

namespace {

using StarRow = ScreenTest;

TEST_F(StarRow, AFullTierClosesUpAndAnyOtherStandsApart) {
    Show(R"(<StarLevelItem name="stars"/>)");
    StarLevelItem& stars = Find<StarLevelItem>("stars");
    const auto gap = [&] { return stars.GetNode()->Get<LayoutBox>()->gap.x; };
    // A tier is five stars whatever the maximum: 10 of 12 closes up, 6 of 10 does not, nor does 0.
    const struct {
        int star, maxStar;
        float gap;
    } cases[] = {{5, 5, -12}, {3, 5, 2}, {10, 12, -12}, {6, 10, 2}, {5, 8, -12}, {0, 5, 2}};
    for (const auto& row : cases) {
        stars.SetStarLevel(row.star, row.maxStar);
        EXPECT_EQ(gap(), row.gap) << row.star << "/" << row.maxStar;
    }
    stars.SetStarLevel(5);
    EXPECT_EQ(gap(), 2) << "a bare count keeps the row as it is";
}

}  // namespace
