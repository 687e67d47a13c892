/*
 * Tries single widgets and effects on small layouts written inside the tests. Show builds the
 * layout, Find reaches its parts by name, and Tap, Drag, Press and Lift play the finger.
 * Scene::Run then lets pass just the time that the speeds, intervals and durations given in the
 * layout or the call ask for, often stopping shortly before and after the moment in question.
 */
#include "support/screen_test.h"
#include "ui/badges/red_point_base.h"
#include "ui/bindings/property_sync.h"
#include "ui/dialogs/desc_tip.h"
#include "ui/effects/fades.h"
#include "ui/effects/looping.h"
#include "ui/effects/rolling_numbers.h"
#include "ui/effects/type_writer_effect.h"
#include "ui/lists/list_items.h"
#include "ui/lists/recycling_scroll_view.h"
#include "ui/ui.h"
#include "ui/widgets/drop_down_expand.h"
#include "ui/widgets/shake_phone_with_vibrate_wrapper.h"
#include "ui/widgets/stepper.h"

namespace {

using WidgetTest = ScreenTest;

TEST_F(WidgetTest, AButtonIgnoresLongDragsAndTapsWhileGrey) {
    Show(R"(<Button name="b" w="600" text="Buy"/>)");
    ScaleButton& button = Find<ScaleButton>("b");
    int clicks = 0;
    button.onClick.Set(root, [&] { ++clicks; });
    // A drag of 120 is too long to count as a tap and one of 99 still counts, so the two together
    // give one click.
    for (const float distance : {120.0f, 99.0f}) {
        Drag(At("b"), {distance, 0});
        // The button stays enlarged while the finger is down, even when the drag has gone too far
        // to click.
        EXPECT_FLOAT_EQ(root->Scale().x, 1.1f);
        Lift();
    }
    EXPECT_EQ(clicks, 1);

    // Lets the button shrink back to 1, so that the scale checked below tells whether the grey one
    // reacted.
    Scene::Run(0.1f);
    button.SetInteractableWithGray(false);
    Tap("b");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(root->Scale().x, 1);
    EXPECT_EQ(root->Get<Image>()->GetMaterial(), Material::Grey);
}

TEST_F(WidgetTest, AStepperRepeatsWhileHeldAndStopsAtItsEnd) {
    Show(R"(<Stepper name="s" min="0" max="6"/>)");
    Stepper& stepper = Find<Stepper>("s");
    Tap("moreBtn");
    EXPECT_EQ(stepper.Value(), 1);
    Press(At("moreBtn"));
    // From 1, a hold of 0.6 s adds two steps. The next hold would go past 6 but for the maximum.
    Scene::Run(0.6f);
    Lift();
    EXPECT_EQ(stepper.Value(), 3);
    Press(At("moreBtn"));
    Scene::Run(2);
    EXPECT_EQ(stepper.Value(), 6);
    // At the end the button lets go by itself: it is back to its size with the finger still down.
    EXPECT_EQ(Find("moreBtn").Scale().x, 1);
    Lift();
}

TEST_F(WidgetTest, ADropDownOpensUpwardsAtTheFootAndClosesOnAnyTap) {
    Show(R"(<Dropdown name="d" kind="DropDownExpand" anchor="bottom"/>)");
    DropDownExpand& dropdown = Find<DropDownExpand>("d");
    dropdown.SetOptions({{"Britain"}, {"Spain"}});
    // Matched to the options by position: choosing entry 1, "Spain", gives 20.
    dropdown.DropDownDatas = {10, 20};
    Tap("d");
    Tap(Find("dropEntries").Child(1)->ScreenPosition());
    EXPECT_EQ(dropdown.GetChooseData<int>(), 20);
    EXPECT_EQ(dropdown.captionText->GetText(), "Spain");
    Tap("d");
    EXPECT_TRUE(Find("dropList").IsActiveSelf());
    Tap({10, 1000});
    EXPECT_FALSE(Find("dropList").IsActiveSelf());
}

TEST_F(WidgetTest, TheTapThatHidesATipDoesNotReopenIt) {
    Show(R"(<Box size="fill"><Button name="b" anchor="top-left"/><DescTip name="tip"/></Box>)");
    Find<Button>("b").onClick.Set(
        root, [] { Find<DescTip>("tip").ShowAt("A word of advice", Find("b")); });
    // The second tap both hides the tip and lands on the button that shows it; the tip must stay
    // hidden then, and the third tap must work again.
    for (const bool isShown : {true, false, true}) {
        Tap("b");
        EXPECT_EQ(Find("tip").IsActiveSelf(), isShown);
        // The button stands in the corner, so the tip has to be moved inwards to stay on the
        // screen.
        EXPECT_TRUE(root->ScreenRect().Contains(Find("tip").ScreenRect()));
    }
}

ModelBase mailbox;
int letters = 0;

// Shows the number of letters, read afresh whenever the watched event arrives.
class LetterBadge : public RedPointCounter {
    void Bind() override { Watch(mailbox, "Post"); }
    void UpdateShow() override { SetShowCounter(letters); }
};
REGISTER_COMPONENT(LetterBadge);

TEST_F(WidgetTest, ABadgeBringsItsDotAndFollowsItsModel) {
    Show(R"(<EntryButton class="LetterBadge" icon="mail"/>)");
    EXPECT_FALSE(Find("redPoint").IsActiveSelf());
    // Changing the number does nothing by itself; the badge follows with the event below.
    letters = 3;
    mailbox.Emit("Post");
    EXPECT_TRUE(Find("redPoint").IsActiveSelf());
    EXPECT_EQ(Find<Text>("redPoint").GetText(), "3");
}

TEST_F(WidgetTest, BindingsShowWhatEventsCarry) {
    Show(R"(<Row>
              <Text name="t" class="TextPropertySync"/>
              <Image name="i" class="ImagePropertyIntSync ActivePropertySync" sprites="1:coin 2:rum"/>
            </Row>)");
    auto& text = Find<TextPropertySync>("t");
    // Binding also calls the handler at once with the 1500 given, so the text is there before any
    // event.
    mailbox.BindAndSync("Coins", &text, &TextPropertySync::OnValueChanged, 1500);
    EXPECT_EQ(Find<Text>("t").GetText(), "1.500K");
    text.SetValue("Max");
    text.formatType = TextPropertySync::ValueFormatType::Normal;
    // The binding outlives a text set by hand, and the event's value is written in the new format.
    mailbox.Emit("Coins", 1500);
    EXPECT_EQ(Find<Text>("t").GetText(), "1500");

    auto& image = Find<ImagePropertyIntSync>("i");
    image.SetValue(2);
    EXPECT_EQ(Find<Image>("i").GetSprite()->path, "Icons/rum");
    // 0 stands for no picture and is no error, while 7, which the sprite list lacks, is one.
    image.SetValue(0);
    EXPECT_THAT(Log::TakeErrors(), testing::IsEmpty());
    image.SetValue(7);
    // The int 0 is not taken for false: it makes the second error and leaves the node active.
    mailbox.BindAndSync("Flag", &Find<ActivePropertySync>("i"), &ActivePropertySync::OnValueChanged,
                        0);
    EXPECT_EQ(Log::TakeErrors().size(), 2u);
    EXPECT_TRUE(Find("i").IsActiveSelf());
}

TEST_F(WidgetTest, TheTypewriterCountsCharactersAndFinishesEvenWithoutAny) {
    Show(R"(<Text name="t" class="TypeWriterEffect" charsPerSecond="0.09"/>)");
    auto& writer = Find<TypeWriterEffect>("t");
    // The value 0.09 acts as seconds per character. Three characters take 0.27 s, between the
    // checks at 0.26 and 0.32; tags do not count, nor do the several bytes of a character. An
    // empty text still reports its end, between 0.06 and 0.12 s.
    for (const auto& [words, seconds] : {std::pair{"<b>海盗</b>船", 0.3f}, {"", 0.1f}}) {
        bool isDone = false;
        writer.SetWords(words, [&] { isDone = true; });
        Scene::Run(seconds - 0.04f);
        EXPECT_FALSE(isDone) << words;
        Scene::Run(0.06f);
        EXPECT_TRUE(isDone) << words;
    }
}

TEST_F(WidgetTest, RollingNumbersArrive) {
    Show(R"(<Text name="t" class="RollNumber ScrollNumber" preFix="x" playOnce="true"/>)");
    auto& roll = Find<RollNumber>("t");
    // The target lies beyond 32 bits and must be reached to the last digit.
    roll.SetValue(1, 9'000'000'001, 0.5f);
    roll.playOnce = true;
    std::vector<BigDouble> reports;
    Find<ScrollNumber>("t").ScollTo(0, 100, 0.5f,
                                    [&](BigDouble value) { reports.push_back(value); });
    Scene::Run(0.6f);
    EXPECT_EQ(Find<Text>("t").GetText(), "x9000000001");
    EXPECT_FALSE(Tweens::IsTweening(&roll));
    EXPECT_GT(reports.size(), 20u);
    // The last report is the target itself, not a value just short of it.
    EXPECT_EQ(reports.back(), BigDouble(100));
}

TEST_F(WidgetTest, LoopingBehavioursKeepGoingAndPause) {
    Show(R"(<Row>
              <Box name="sway" size="50" class="BhvMovePingPong" offset="0 40"/>
              <Box name="blink" class="BhvActivePingPong" interval="0.4"><Box name="lamp"/></Box>
              <Box name="star" class="BhvStarEffect"/>
            </Row>)");
    const float rest = At("sway").y;
    // Half a second takes the box to the far end of its 40 and a full one back to rest. The lamp,
    // switching every 0.4 s, is off at 0.5 and on again at 1.0.
    Scene::Run(0.5f);
    EXPECT_NEAR(At("sway").y, rest + 40, 4);
    EXPECT_FALSE(Find("lamp").IsActiveSelf());
    Scene::Run(0.5f);
    EXPECT_TRUE(Find("lamp").IsActiveSelf());
    // Paused at rest; had it gone on, it would be 40 higher after the next half second.
    Find<BhvMovePingPong>("sway").Pause();
    Scene::Run(0.5f);
    EXPECT_NEAR(At("sway").y, rest, 4);
}

TEST_F(WidgetTest, TheSceneChangesUnderAFullCover) {
    float alphaAtChange = 0;
    bool hasEnded = false;
    // The first callback runs while the cover is opaque, the second once it has gone.
    TransitionEffectMgr::Instance().ShowEnterEffect(
        [&] { alphaAtChange = Find("enterEffect").Alpha(); }, [&] { hasEnded = true; });
    Scene::Run(1.7f);
    EXPECT_EQ(alphaAtChange, 1);
    EXPECT_FALSE(hasEnded);
    Scene::Run(0.2f);
    EXPECT_TRUE(hasEnded);
    EXPECT_FALSE(Input::IsOverUI(Vec2{5, 5}));
}

TEST_F(WidgetTest, GroupedRecordsLoadMoreOnAPullAtTheBottom) {
    Show(R"(<List name="list" class="RecyclingScrollView" size="400">
              <Row class="CommonGroupItem" h="100"><SuperItemBase repeat="2" size="100"/></Row>
            </List>)");
    auto& view = Find<RecyclingScrollView>("list");
    // Five records in groups of two make three rows, the last holding one record, so its second
    // cell is hidden.
    view.DataChange(CommonGroupItem::ParseDatas(std::vector{1, 2, 3, 4, 5}, 2));
    ASSERT_EQ(view.DataNum(), 3);
    EXPECT_FALSE(Find<RecyclingList>("list").CellAt(2)->Child(1)->IsActiveSelf());

    int loads = 0;
    view.SetLoadNewDataCall([&] { ++loads; }, 1);
    // No new data arrives after the first pull, and the second one does not ask again.
    for (int pull = 0; pull < 2; ++pull) {
        Drag(At("list"), {0, 190});
        Lift();
        Scene::Run(1.5f);
    }
    EXPECT_EQ(loads, 1);
}

TEST_F(WidgetTest, HintArrowsPointToWhereThereIsMore) {
    Show(
        R"(<SideArrows size="600 200"><ScrollRow><Box size="2000 100"/></ScrollRow></SideArrows>)");
    Scene::Step();
    EXPECT_FALSE(Find("leftArrowGo").IsActiveSelf());
    // One tap goes all the way to the end, where the right arrow has nothing left to point to.
    Tap("rightArrowGo");
    Scene::Run(0.4f);
    EXPECT_TRUE(Find("leftArrowGo").IsActiveSelf());
    EXPECT_FALSE(Find("rightArrowGo").IsActiveSelf());
}

TEST_F(WidgetTest, OneShakeIsReportedOnce) {
    int shakes = 0;
    Show("<ShakePhoneWithVibrateWrapper/>")
        ->Get<ShakePhoneWithVibrateWrapper>()
        ->Init([&] { ++shakes; }, 0.5f);
    Input::Shake();
    Scene::Run(0.2f);
    EXPECT_EQ(shakes, 1);
}

}  // namespace
