/*
 * Tests the player's guide from script to screen. One group loads a small XML script, asks the
 * guide manager about a check point and compares the steps that it queues. The other queues steps
 * or shows arrows directly and plays frames, to check the typed speech bubbles, the arrow that
 * drops onto a button and the presses that it passes on. Both need a booted game, so BootAt comes
 * first in each test.
 */
#include "base/log.h"
#include "engine/draw/image.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "support/game_test.h"
#include "ui/guide/guide_dialog.h"
#include "ui/guide/guide_mgr.h"
#include "ui/guide/guide_pointer.h"
#include "ui/guide/guide_script.h"
#include "ui/guide/type_text_component.h"
#include "ui/ui_page.h"

namespace {

using Steps = std::vector<std::string>;

// The manager, the pointer and the scene are reached through static access, so the helpers need no
// state of their own.
class GuideTest : public GameTest {
protected:
    // Earlier logins default to 1, so that a test gets first-login behaviour only by asking for 0.
    // Pages opened by the boot are closed and given 0.2 s to go, so that they do not cover the
    // home screen.
    void BootAt(int stage, int earlierLogins = 1) {
        UserVo record;
        record.stage = stage;
        record.loginCount = earlierLogins;
        Boot(record);
        UIPage::CloseAllUnfixedPages();
        Play(0.2);
    }

    static void Load(const std::string& triggers) {
        GuideScript::Load("<Guide>" + triggers + "</Guide>");
    }

    /// What a check point queues, by the steps' texts and keys.
    static Steps Check(std::string_view trigger, std::string_view checkPoint) {
        // The loop below empties the queue, so the next Check starts with none of these steps left
        // over. For a Point the note is its "at" text, for a Say its "text".
        guide().CheckGuide(trigger, checkPoint, false);
        Steps queued;
        while (guide().HasGuide())
            queued.push_back(guide().GetNextGuideStep().GetGuideStepData().note);
        return queued;
    }

    static GuideMgr& guide() { return GuideMgr::Instance(); }
    // The path must exist, as the result is dereferenced unchecked.
    static Node& Find(std::string_view path) { return *Scene::Canvas()->Find(path); }
    // Fires the click handler directly, with no pointer and no hit test, so it works whatever lies
    // over the button. Tests about where a press lands use Input instead.
    static void Tap(std::string_view button) { Find(button).Get<Button>()->onClick.Emit(); }
    static TypeTextComponent& Bubble(const std::string& side) {
        return *Find(side + "Conversation/typeText").Get<TypeTextComponent>();
    }
};

// The first six entries each miss their condition, so the group with a and b is the first one due.
// The calls then peel the rest away in turn: "a run" uses up the group, "ever" uses up the line,
// and the last entry has no limit and keeps coming.
TEST_F(GuideTest, ACheckPointQueuesOnlyTheFirstEntryThatIsDue) {
    BootAt(1);
    Load(R"(<Trigger name="T"><At point="P">
        <Group when="Stage" datas="1"><Point at="stage checks serve no group"/></Group>
        <Point when="BattleFail" datas="1" at="defeat checks serve no single step"/>
        <Point when="TaskFinished" datas="1 1" at="a later task"/>
        <Point when="RecruitTicket" datas="1 0 1301" at="no key in the bag"/>
        <Point when="CardUpgrade" datas="9999 1 1" at="no such card"/>
        <Point when="RumBattle" datas="0" at="not the ladder's island"/>
        <Group when="TaskFinished" datas="1 0" once="a run"><Point at="a"/><Point at="b"/></Group>
        <Say when="Stage" datas="1" once="ever" text="line"/>
        <Point when="TaskFinished" datas="1 0" at="again"/>
    </At></Trigger>)");

    EXPECT_EQ(Check("T", "P"), (Steps{"a", "b"}));
    EXPECT_EQ(Check("T", "P"), Steps{"line"});
    EXPECT_EQ(Check("T", "P"), Steps{"again"});
    EXPECT_EQ(Check("T", "P"), Steps{"again"});
    // A check point answers only under its own trigger and its own name.
    EXPECT_EQ(Check("T", "another"), Steps{});
    EXPECT_EQ(Check("another", "P"), Steps{});

    // Only a counter of exactly 1 holds a line back.
    Game::user->AddRecordAccum("line", 1);
    // Having been shown, the line stood at 1; one more makes 2, and it is due again, ahead of the
    // last entry.
    EXPECT_EQ(Check("T", "P"), Steps{"line"});
}

// The order of the calls is the point: the defeat has to be checked first for the card advice to
// fall due, and the first List uses it up, so the second finds nothing.
TEST_F(GuideTest, ADefeatMakesTheNextAdviceOnLevelsDueOnce) {
    BootAt(3);
    Load(R"(<Trigger name="T">
        <At point="Fail"><Group when="BattleFail" datas="3"><Point at="cards"/></Group></At>
        <At point="List"><Point when="CardUpgrade" datas="55 1 1" at="card"/></At>
    </Trigger>)");

    EXPECT_EQ(Check("T", "Fail"), Steps{"cards"});
    EXPECT_EQ(Check("T", "List"), Steps{"card"});
    EXPECT_EQ(Check("T", "List"), Steps{});
}

// A Show element is checked under the home's name with _Show added. The story has no "once", so it
// comes both times; the other entry wants stage 2 and the game is at 1.
TEST_F(GuideTest, OnTheFirstLoginTheHomeScreenChecksNothingButTheStage) {
    BootAt(1, 0);
    Load(R"(<Home name="H">
        <Show><Group when="FirstLogin"><Point at="story"/></Group></Show>
        <At point="StageChange"><Point when="Stage" datas="2" at="later"/></At>
    </Home>)");

    EXPECT_EQ(Check("H", "H_Show"), Steps{"story"});
    EXPECT_EQ(Check("H", "H_Show"), Steps{"story"});
    EXPECT_EQ(Check("H", "StageChange"), Steps{});
}

TEST_F(GuideTest, FromTheTwentiethIslandOnThereIsNoGuide) {
    BootAt(GuideMgr::GuideStageLimit);
    Load(R"(<Trigger name="T"><At point="P"><Point when="PageFirstShow" at="a"/></At></Trigger>)");
    EXPECT_EQ(Check("T", "P"), Steps{});

    // A step that is queued by hand, past the script, must not give the pointer a target either.
    guide().AddGuideStepByStepData({.eventMsg = "GuideClickShop"});
    guide().CheckExcuteGuide();
    EXPECT_EQ(GuidePointer::Instance().Target(), nullptr);
}

// Plays one queue of three steps through: a line on the left, a line on the right, then an arrow
// on the shop button. The checks depend on the exact timing between taps, so an added Play or Tap
// shifts all that follow.
TEST_F(GuideTest, LinesAreTypedAndTappedThroughBeforeTheArrowDrops) {
    BootAt(1);
    guide().AddGuideStepByStepDatas(
        {{.descKey = "guide_story1", .isLeft = true},
         {.descKey = "guide_story4", .openPage = "NoSuchPage", .closePage = "ShopPage"},
         {.eventMsg = "GuideClickShop"}});
    guide().CheckExcuteGuide();
    // A second call while the guide is already running must not disturb it.
    guide().CheckExcuteGuide();
    // This tap comes before the first bubble is up, and must not bring it on early: after 0.25 s
    // the left speaker is still hidden.
    Tap("guideTalk");
    Play(0.25);
    EXPECT_FALSE(Find("leftConversation").IsActiveSelf());
    PlayUntil([] { return Bubble("left").IsSkippable(); });
    Play(1);
    // One second at 0.05 s a character gives 20, with one to spare for the frame on which it
    // started.
    EXPECT_NEAR(Bubble("left").TypedCount(), 20, 1);

    // The first tap completes the line and shows its arrow; the second moves on to the right
    // speaker, who starts 400 to the side.
    Tap("guideTalk");
    EXPECT_TRUE(Find("leftConversation/arrowGo").IsActiveSelf());
    Tap("guideTalk");
    EXPECT_EQ(Find("rightConversation/contentGo").AnchoredPosition().x, 400);

    // A tap while the speaker slides in shows the new line, not an empty or an old one.
    Tap("guideTalk");
    EXPECT_EQ(Find("rightConversation/contentGo").AnchoredPosition().x, 0);
    EXPECT_GT(Bubble("right").TypedCount(), 20);
    Tap("guideTalk");
    EXPECT_FALSE(guide().IsGuideing);

    const Node& arrow = Find("guideArrowGo");
    // The arrow waits a little before it appears, then shrinks from over 8 times its size to 1
    // within 0.25 s.
    Play(0.15);
    EXPECT_FALSE(arrow.IsActiveSelf());
    PlayUntil([&] { return arrow.IsActiveInHierarchy(); }, 0.1);
    EXPECT_GT(arrow.Scale().x, 8);
    Play(0.25);
    EXPECT_EQ(arrow.Scale().x, 1);
    // Another button leaves the arrow alone; only its own target's click puts it away.
    Tap("cardGo");
    EXPECT_TRUE(arrow.IsActiveInHierarchy());
    Tap("shopGo");
    EXPECT_FALSE(arrow.IsActiveInHierarchy());
}

TEST_F(GuideTest, AnArrowKeepsItsPlaceAgainstHiddenTargetsAndStandsBackWhenCovered) {
    BootAt(1);
    auto* home = Find("HomeBottomPage").GetInChildren<GuideArrow>();
    home->ShowGuide("GuideClickCard");
    // The friends button is hidden, so the second request must not take the arrow from the card
    // button.
    home->ShowGuide("GuideClickFriends");
    Play(0.5);
    EXPECT_EQ(GuidePointer::Instance().Target(), &Find("cardGo"));

    // With a dialog over the home screen the arrow hides, and it returns by itself once the dialog
    // has closed.
    UIPage::ShowPage("PromptDialog");
    Play(0.2);
    EXPECT_FALSE(Find("guideArrowGo").IsActiveInHierarchy());
    UIPage::ClosePage("PromptDialog");
    Play(0.2);
    EXPECT_TRUE(Find("guideArrowGo").IsActiveInHierarchy());

    const Image& shop = *Find("shopGo").Get<Image>();
    home->ShowFlowLightEffect("GuideClickShop");
    // A click does not end the flowing light; HideGuide does, and restores the default material.
    Tap("shopGo");
    EXPECT_EQ(shop.GetMaterial(), Material::FlowLight);
    home->HideGuide();
    EXPECT_EQ(shop.GetMaterial(), Material::Default);
}

// A newcomer taps the arrow as often as its target; what it happens to lie on is not asked for.
TEST_F(GuideTest, APressOnTheRestingArrowIsTakenToItsTarget) {
    BootAt(1);
    auto* home = Find("HomeBottomPage").GetInChildren<GuideArrow>();
    // The node of the image inside the arrow, whose rectangle is what the player sees and presses.
    const auto picture = [] { return Find("guideArrowGo").GetInChildren<Image>()->GetNode(); };
    const Vec2 shop = Find("shopGo").ScreenRect().Center();
    const auto tap = [](Vec2 point) {
        Input::PointerDown(0, point);
        Play(0.1);
        Input::PointerUp(0, point);
        Play(0.1);
    };
    home->ShowGuide("GuideClickShop");
    // While it drops in, ten times its size, it is on its way and stands for nothing yet.
    Play(0.25);
    const Vec2 dropping = picture()->ScreenRect().Center();
    EXPECT_EQ(Input::PressedPoint(dropping), dropping);
    Play(0.5);
    // Anywhere on the picture: the tips of the head's wings reach its edges.
    const Rect drawn = picture()->ScreenRect();
    const Vec2 onArrow = drawn.Center();
    // If the arrow's centre lay on the button, the press would reach it anyway and the test would
    // prove nothing.
    ASSERT_FALSE(Find("shopGo").ScreenRect().Contains(onArrow));
    for (const Vec2 at : {Vec2(0.5f, 0.5f), Vec2(0.02f, 0.5f), Vec2(0.98f, 0.5f), Vec2(0.5f, 0.02f),
                          Vec2(0.5f, 0.98f)}) {
        EXPECT_EQ(Input::PressedPoint(drawn.At(at)), shop) << at.x << "," << at.y;
    }
    // A point 300 away from the arrow is left as it is.
    const Vec2 aside = onArrow + Vec2(0, 300);
    EXPECT_EQ(Input::PressedPoint(aside), aside);
    // The press goes through to the shop button, which puts the arrow away; from then on the same
    // point stands for itself.
    tap(onArrow);
    EXPECT_FALSE(Find("guideArrowGo").IsActiveInHierarchy());
    EXPECT_EQ(Input::PressedPoint(onArrow), onArrow);
}

TEST_F(GuideTest, SpeedTagsPaceTheTypingAndNoTagTakesTime) {
    BootAt(1);
    auto* typer = Scene::Canvas()->AddChild()->Add<TypeTextComponent>();
    // A character takes 0.05 s unless a tag says otherwise, so the first case is 2 x 0.05 + 2 x
    // 0.5 = 1.1. An unreadable speed goes back to the usual pace: 0.5 + 2 x 0.05 = 0.6. A tag left
    // open is swallowed to the end of the text, and colour or bold tags add no time.
    const struct {
        const char* text;
        const char* shown;
        double seconds;
    } cases[] = {
        {"ab[speed=0.5]cd", "abcd", 1.1},
        {"[speed=0.5]a[speed=slow]bc", "abc", 0.6},
        {"<b>海</b><color=#ff0000>风</color>!", "海风!", 0.15},
        {"ab[speed=1", "ab", 0.1},
        {"", "", 0},
    };
    for (const auto& [text, shown, seconds] : cases) {
        bool isDone = false;
        // Set before the text, so that a completion within SetText, as an empty text might bring,
        // is not missed.
        typer->SetOnComplete([&] { isDone = true; });
        typer->SetText(text);
        int frames = 0;
        // The limit of 600 frames makes a typer that does not finish fail the test instead of
        // hanging it.
        for (; !isDone && frames < 600; ++frames) Play(Scene::kFrameSeconds);
        EXPECT_NEAR(frames * Scene::kFrameSeconds, seconds, 0.04) << text;
        EXPECT_EQ(typer->GetNode()->Get<Text>()->PlainText(), shown);
    }
}

TEST_F(GuideTest, AMisspeltCheckIsAnError) {
    BootAt(1);
    Load(R"(<Trigger name="T"><At point="P"><Point when="Stag" datas="1" at="a"/></At></Trigger>)");
    // No check point has been asked yet, so the misspelt condition is reported on loading, and
    // once.
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

}  // namespace
