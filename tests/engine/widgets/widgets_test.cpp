/*
 * Builds small screens from markup, acts on them by touch, typing or direct calls, and reads back
 * what the widgets show and announce. The list tests share a fixture that shows a list 400 square
 * without gaps or padding, so each expected offset can be worked out from the item sizes. Cells
 * are numbered by their item, and the visible numbers joined in a string tell which items have
 * cells. Where something moves over time, the scene is run on before the result is read.
 */
#include <cmath>

#include "engine/text/text.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/recycling_list.h"
#include "engine/widgets/toggle.h"
#include "support/screen_test.h"

namespace {

using testing::ElementsAre;
using ToggleTest = ScreenTest;
using InputFieldTest = ScreenTest;

TEST_F(ToggleTest, AGroupAnnouncesOnlyChangesOldOffBeforeNewOn) {
    Show(R"(<Row class="ToggleGroup">
              <Toggle repeat="3" name="t{i}" size="100"><Box name="on"/></Toggle>
            </Row>)");
    ToggleGroup& group = *root->Get<ToggleGroup>();
    std::string heard;
    // The toggles and the group write into one string, so it records the order between them as
    // well as what was said.
    for (Toggle* toggle : group.Toggles()) {
        toggle->onValueChanged.Set(root, [&, toggle](bool on) {
            heard += fmt::format("{}{} ", on ? '+' : '-', toggle->Value());
        });
    }
    group.onSelected.Set(root, [&](int value) { heard += fmt::format("={} ", value); });

    // Toggle 0 is on from the start, so this is silent; what is heard begins with the change to 2.
    group.Select(0);
    group.Select(2);
    EXPECT_EQ(std::exchange(heard, {}), "-0 +2 =2 ");
    // Tapping the toggle that is already on neither turns it off nor announces anything.
    Tap("t2");
    Tap("t1");
    // The selection moves to 0, as the checks below see, but nothing is added to what was heard.
    group.SelectWithoutNotify(0);
    EXPECT_EQ(heard, "-2 +1 =1 ");
    EXPECT_TRUE(Find("t0/on").IsActiveSelf());
    EXPECT_FALSE(Find("t1/on").IsActiveSelf());
}

TEST_F(InputFieldTest, EditsWholeCharactersWithinItsLimit) {
    Show(R"(<InputField name="field" limit="4" placeholder="Name"/>)");
    InputField& field = Find<InputField>("field");
    std::vector<std::string> ended;
    field.onEndEdit.Set(root, [&](const std::string& text) { ended.push_back(text); });

    // The field has not been tapped yet, so this must leave no trace in it.
    Input::TypeText("unheard");
    Tap("field");
    // The line break is dropped and the limit counts characters, not bytes, leaving a海盗b. Left
    // puts the caret before b, Backspace takes 盗, and é goes in there: a海éb.
    Input::TypeText("a海\n盗bcd");
    Input::Key(EditKey::Left);
    Input::Key(EditKey::Backspace);
    Input::TypeText("é");
    Scene::Step();
    EXPECT_FALSE(Find("placeholder").IsActiveSelf());
    // A tap outside the field ends the edit, which is announced once with the final text.
    Tap({5, 5});
    EXPECT_THAT(ended, ElementsAre("a海éb"));

    field.readOnly = true;
    Tap("field");
    EXPECT_FALSE(Input::IsTyping());
}

class ListTest : public ScreenTest {
protected:
    // The tag may carry attributes, as in HList snap="true", but the closing tag takes only the
    // name, so it is cut at the first space. Without a space, find gives npos and substr keeps the
    // whole tag.
    RecyclingList& ShowList(std::string_view tag, std::string_view cell) {
        Show(fmt::format(R"(<{} name="list" size="400" gap="0" pad="0"><Text {}/></{}>)", tag, cell,
                         tag.substr(0, tag.find(' '))));
        return Find<RecyclingList>("list");
    }
    static void Number(Text& cell, int index) { cell.SetText(std::to_string(index)); }
    static std::string Shown() {
        std::string shown;
        for (Text* cell : Find<RecyclingList>("list").VisibleCells<Text>())
            shown += cell->GetText() + " ";
        return shown;
    }
};

TEST_F(ListTest, KeepsCellsOnlyForWhatIsInView) {
    RecyclingList& list = ShowList("List", R"(w="fill" h="150")");
    list.Fill<Text>(10000, Number);
    // Items of 150 in a view of 400: two whole ones and part of a third.
    EXPECT_EQ(Shown(), "0 1 2 ");
    list.ScrollToIndex(5000);
    EXPECT_EQ(Shown(), "4999 5000 5001 ");
    // ScrollToIndex puts the item in the middle, leaving 125 above and below for parts of its
    // neighbours.
    EXPECT_EQ(list.CellAt(5000)->ScreenRect(), Rect::Around(At("list"), {400, 150}));
    // An index past the end goes to the last item. The scene runs a little longer than the 0.3
    // seconds of the scroll so that it has ended.
    list.ScrollToIndex(99999, 0.3f);
    Scene::Run(0.4f);
    EXPECT_EQ(Shown(), "9997 9998 9999 ");
    EXPECT_EQ(list.NormalizedPosition().y, 0);
    // Scrolling through 10000 items must reuse cells, not leave new ones behind.
    EXPECT_LE(list.Content()->ChildCount(), 5);

    // Filling again with two items while the list stands at its end must bring it back to where
    // they are.
    list.Fill<Text>(2, Number);
    EXPECT_EQ(Shown(), "0 1 ");
    EXPECT_FALSE(Find("emptyState").IsActiveSelf());
    list.Clear();
    EXPECT_TRUE(Find("emptyState").IsActiveSelf());
}

TEST_F(ListTest, AGridTakesAsManyColumnsAsFitAndCanBeFilledWhileHidden) {
    RecyclingList& list = ShowList("GridList", R"(size="120 250")");
    root->SetActive(false);
    list.Fill<Text>(100, Number);
    // Three columns of 120 fit in 400, and rows of 250 show one and part of another: six cells,
    // though the list is hidden. At a width of 250 only two columns fit, which leaves four.
    EXPECT_EQ(Shown(), "0 1 2 3 4 5 ");
    root->SetActive(true);
    root->SetWidth(250);
    Scene::Step();
    EXPECT_EQ(Shown(), "0 1 2 3 ");
}

TEST_F(ListTest, CellsBuiltAheadAreFilledInTheOrderOfTheirItems) {
    RecyclingList& list = ShowList("GridList", R"(size="120 150")");
    list.BuildCellsAhead();
    const int built = list.Content()->ChildCount();
    // Three columns by three rows, the last row cut off, are in view, so at least nine cells must
    // exist before there is any item.
    EXPECT_GE(built, 1 + 3 * 3);
    list.Fill<Text>(100, Number);
    // Filling used the cells built ahead and made no more.
    EXPECT_EQ(list.Content()->ChildCount(), built);
    int previous = -1;
    for (const auto& cell : list.VisibleCells()) {
        EXPECT_LT(previous, cell->SiblingIndex());
        previous = cell->SiblingIndex();
    }
}

TEST_F(ListTest, ItemsMayHaveTheirOwnSizes) {
    RecyclingList& list = ShowList("HList", R"(w="100" h="fill")");
    list.SetItemSize([](int index) { return index == 0 ? 350.0f : 100.0f; });
    list.Fill<Text>(9, Number);
    EXPECT_EQ(Shown(), "0 1 ");
    EXPECT_EQ(list.CellAt(0)->Size(), (Vec2{350, 400}));
    // 350 + 8 * 100 = 1150 of content, less the 400 in view.
    EXPECT_EQ(list.MaxOffset().x, 750);
}

TEST_F(ListTest, ASectionStartsANewLineBelowItsHeader) {
    Show(R"(<GridList name="list" size="300 250" gap="0" pad="0" justify="start">
              <Text size="90 100"/><Box name="title" h="50"/><Box name="unused" h="70"/>
            </GridList>)");
    RecyclingList& list = Find<RecyclingList>("list");
    Find("unused").SetActive(false);
    list.SetSections({{4, &Find("title")}, {4, &Find("unused")}});
    list.Fill<Text>(8, Number);

    // 0 1 2 | 3 | title | 4 5 6 | 7, and the lines stand at the left.
    EXPECT_EQ(Shown(), "0 1 2 3 4 5 6 ");
    EXPECT_EQ(list.CellAt(0)->ScreenRect().min.x, Find("list").ScreenRect().min.x);
    EXPECT_EQ(list.CellAt(4)->ScreenPosition().x, list.CellAt(3)->ScreenPosition().x);
    // One line of 100 and the title's 50.
    EXPECT_EQ(std::abs(list.CellAt(4)->ScreenPosition().y - list.CellAt(3)->ScreenPosition().y),
              150);
    EXPECT_EQ(Find("title").Size(), (Vec2{300, 50}));
    // Four lines of 100 and the title make 450, less the 250 in view. The hidden header takes no
    // room; its 70 would have made this 270.
    EXPECT_EQ(list.MaxOffset().y, 200);
    // Item 5's line starts at 250, beyond the furthest offset of 200, so the list stops there with
    // the whole line of 4 in view.
    list.ScrollIndexToStart(5);
    EXPECT_EQ(list.FirstVisibleIndex(), 4);
    EXPECT_EQ(Shown(), "4 5 6 7 ");
}

TEST_F(ListTest, CoastsAfterAFlingAndSpringsBackFromItsEnds) {
    RecyclingList& list = ShowList("List", R"(size="100")");
    list.Fill<Text>(100, Number);
    // Pulling down at the very start drags the list past its end, to a negative offset, and
    // letting go brings it back to 0.
    Drag(At("list"), {0, -150});
    EXPECT_LT(list.Offset().y, 0);
    Lift();
    Scene::Run(1);
    EXPECT_EQ(list.Offset().y, 0);
    Drag(At("list"), {0, 150});
    Lift();
    Scene::Run(3);
    // More than twice the 150 the finger moved: the rest is coasting.
    EXPECT_GT(list.Offset().y, 300);
}

TEST_F(ListTest, ASnappingListRestsWithAnItemInTheMiddle) {
    RecyclingList& list = ShowList(R"(HList snap="true")", R"(size="100")");
    list.Fill<Text>(9, Number);
    int center = -1;
    list.onCenterChanged.Set(root, [&](int index) { center = index; });
    Drag(At("list"), {-190, 0});
    // The finger rests before it lifts, so the list is not flung but settles on the nearest item:
    // 190 is closest to two items of 100.
    Scene::Run(0.3f);
    Lift();
    Scene::Run(1);
    ASSERT_EQ(center, 2);
    EXPECT_NEAR(list.CellAt(2)->ScreenPosition().x, At("list").x, 0.01);
}

TEST_F(ListTest, AListSnappingToItsStartRestsWithAWholeItemAtItsTop) {
    // Two and two thirds of an item in view.
    RecyclingList& list = ShowList(R"(List snap="start")", R"(w="fill" h="150")");
    list.Fill<Text>(10, Number);
    list.ScrollToIndex(5);
    // Item 5 exactly in the middle would need 5 * 150 + 75 - 200 = 625, and the nearest multiple
    // of 150 is 600.
    EXPECT_EQ(list.Offset().y, 600) << "4 and 5 whole, as near the middle as whole items allow";
    // Room after the last item lets the end rest the same way.
    list.ScrollToIndex(9);
    // Ten items of 150 less the view give 1100, where no item starts at the top; 1200 is the next
    // multiple of 150.
    EXPECT_NEAR(list.MaxOffset().y, 1200, 0.01);
    EXPECT_NEAR(list.Offset().y, 1200, 0.01);

    list.ScrollToStart();
    Drag(At("list"), {0, 230});
    Lift();
    Scene::Run(1);
    const float rest = list.Offset().y;
    EXPECT_GT(rest, 0);
    // remainder measures to the nearest multiple, so a rest a hair below one passes as well as a
    // hair above.
    EXPECT_NEAR(std::remainder(rest, 150.0f), 0, 0.01) << "at " << rest;
}

}  // namespace
