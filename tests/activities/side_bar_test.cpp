#include <gmock/gmock.h>

#include <algorithm>

#include "activities/ui/activity_side_bar.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "support/game_test.h"

namespace {

/// A stand-in activity manager: what runs, and the two events by which the bar hears of changes.
struct Pier : ModelBase {
    static constexpr EventKey Opened = "AddNewActivity";
    static constexpr EventKey Removed = "RemoveActivity";
    std::vector<std::string> running;
};

Pier& pier() {
    static Pier instance;
    return instance;
}

// Between the free trial's entries and the jigsaw's, as a beginner's would stand.
ACTIVITY_SIDE_ENTRY(TestPier,
                    {.order = ActivitySideEntry::kBeginner,
                     .layout = "UI/Common/RedDot",
                     .running = [] { return pier().running; },
                     .watch =
                         [] {
                             return ActivitySideRegistration::Watches{{&pier(), Pier::Opened}};
                         },
                     .ends =
                         [] {
                             return ActivitySideRegistration::Watches{{&pier(), Pier::Removed}};
                         }});

/// An entry that shows and hides itself, as the seven days' and the race's do, with no event to
/// tell the bar. It is placed only in the tests that ask for it.
bool isBuoyPlaced = false;

ACTIVITY_SIDE_ENTRY(TestBuoy, {.order = ActivitySideEntry::kSevenLogin,
                               .layout = "UI/Common/RedDot",
                               .running = [] {
                                   return isBuoyPlaced ? ActivitySideRegistration::Always()
                                                       : ActivitySideRegistration::Ids{};
                               }});

class SideBar : public GameTest {
protected:
    void BootWith(std::vector<std::string> running) {
        pier().running = std::move(running);
        Boot();
        Play(1.5);
    }

    static ActivitySideBar& Bar() {
        return *Scene::Canvas()->Find("TaskPage/activitySideBar")->Get<ActivitySideBar>();
    }
    static Node& Part(std::string_view name) {
        return *Scene::Canvas()->Find(std::string("TaskPage/activitySideBar/") + std::string(name));
    }
    static float Height(std::string_view name) { return Part(name).Size().y; }
    static bool IsShown(std::string_view name) { return Part(name).IsActiveInHierarchy(); }
    static void Fold() { Part("btnFold").GetInChildren<Button>()->onClick.Emit(); }
};

TEST_F(SideBar, ShowingTheBarDropsTheEntriesOfActivitiesThatEndedWhileItWasHidden) {
    BootWith({"a", "b"});
    ASSERT_EQ(Bar().GetActivityCount(), 2);

    Bar().Hide();
    pier().running = {"b"};
    pier().Emit(Pier::Removed, std::string("a"));  // unheard: the bar is hidden
    Bar().Show();
    Play(0.1);

    EXPECT_EQ(Bar().GetActivityCount(), 1);
}

TEST_F(SideBar, AnEndingActivityLeavesAtOnceAndANewOneComesAtOnce) {
    BootWith({"a", "b"});

    // The manager tells of the end before it lets go of the activity.
    pier().Emit(Pier::Removed, std::string("a"));
    EXPECT_EQ(Bar().GetActivityCount(), 1);

    pier().running = {"b", "c"};
    pier().Emit(Pier::Opened);
    EXPECT_EQ(Bar().GetActivityCount(), 2);
    pier().Emit(Pier::Opened);  // nothing new: no second entry for the same activity
    EXPECT_EQ(Bar().GetActivityCount(), 2);
}

TEST_F(SideBar, GrowsToFourRowsAndFoldsToOne) {
    BootWith({"a", "b", "c", "d", "e", "f"});
    EXPECT_EQ(Bar().GetActivityCount(), 6);
    EXPECT_FLOAT_EQ(Height("maskRectTran"), 610);
    EXPECT_FLOAT_EQ(Height("bgRectTran"), 750);

    Fold();
    Play(0.5);
    EXPECT_TRUE(Bar().IsFolded());
    EXPECT_FLOAT_EQ(Height("maskRectTran"), 160);
    EXPECT_FLOAT_EQ(Height("bgRectTran"), 300);

    Fold();
    Play(0.5);
    EXPECT_FLOAT_EQ(Height("bgRectTran"), 750);
}

TEST_F(SideBar, AnEmptyBarHidesAndComesBackWithItsFirstEntry) {
    BootWith({"a"});
    EXPECT_TRUE(IsShown("bgRectTran"));

    pier().running = {};
    pier().Emit(Pier::Removed, std::string("a"));
    Play(1.5);
    EXPECT_FALSE(IsShown("bgRectTran"));
    EXPECT_FALSE(IsShown("maskRectTran"));

    pier().running = {"b"};
    pier().Emit(Pier::Opened);
    Play(1.5);
    EXPECT_TRUE(IsShown("bgRectTran"));
    EXPECT_FLOAT_EQ(Height("bgRectTran"), 300);
}

TEST_F(SideBar, AnEmptyBarComesBackWhenAnEntryShowsItselfAgain) {
    isBuoyPlaced = true;
    BootWith({});
    ASSERT_EQ(Bar().GetActivityCount(), 1);
    // Every other entry has hidden itself: nothing else runs for a new player.
    const auto children = Part("objBtns").Children();
    Node& buoy = **std::ranges::find_if(children, &Node::IsActiveSelf);

    buoy.SetActive(false);
    Play(1.5);
    EXPECT_FALSE(IsShown("maskRectTran"));

    // As many entries as before the bar emptied: the count alone does not tell that it must show.
    buoy.SetActive(true);
    Play(1.5);
    EXPECT_TRUE(IsShown("bgRectTran"));
    EXPECT_TRUE(IsShown("maskRectTran"));
    EXPECT_FLOAT_EQ(Height("bgRectTran"), 300);
}

}  // namespace
