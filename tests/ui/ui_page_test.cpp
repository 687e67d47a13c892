/*
 * Checks how pages open, stack, close and share out input, with small pages that write what
 * happens to them into one string. A refresh adds a + entry with the page's data, hiding adds a -
 * entry, and test callbacks write into the same string, so the order between them can be compared.
 * History() hands the string over and empties it, so an expectation covers just what came since
 * the last call. The fixture defines a layout for each of the pages; later tests cover the prompt,
 * the confirm box, toasts and the busy overlay, and the last one builds all layouts.
 */
#include "engine/scene/time.h"
#include "engine/text/text.h"
#include "engine/widgets/input_field.h"
#include "support/screen_test.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/tip_mgr.h"
#include "ui/ui_root.h"

namespace {

std::string history;

// Leaves a trace such as "+Deck1 " when refreshed with the data 1 and "-Deck " when hidden.
class TracedPage : public UIPage {
public:
    // A page shown without data reads 0 here, which is why Mast appears as "+Mast0 ".
    void Refresh() override { history += fmt::format("+{}{} ", PageName(), Data<int>()); }
    void Hide() override {
        // Written before the base class hides the page, so anything that sets off comes later in
        // the trace.
        history += fmt::format("-{} ", PageName());
        UIPage::Hide();
    }
    void TickPerSecond() override { ++ticks; }

    int ticks = 0;
};

class Deck : public TracedPage {};
class Hold : public TracedPage {};
class Mast : public TracedPage {};
class Note : public TracedPage {};
class Helm : public TracedPage {};
class Chart : public TracedPage {};
class Wheel : public TracedPage {};
REGISTER_COMPONENT(Deck);
REGISTER_COMPONENT(Hold);
REGISTER_COMPONENT(Mast);
REGISTER_COMPONENT(Note);
REGISTER_COMPONENT(Helm);
REGISTER_COMPONENT(Chart);
REGISTER_COMPONENT(Wheel);

/// Says which of its buttons was pressed.
class Berth : public TracedPage {
public:
    HANDLER(OnSail);
    HANDLER(OnAnchor);
};
void Berth::OnSail() {
    history += "sail ";
}
void Berth::OnAnchor() {
    history += "anchor ";
}
class Bow : public Berth {};
class Stern : public Berth {};
REGISTER_COMPONENT(Berth);
REGISTER_COMPONENT(Bow);
REGISTER_COMPONENT(Stern);

// Gives the test pages their layouts; the class attribute ties a layout to the type registered
// under that name.
class PageTest : public ScreenTest {
protected:
    PageTest() {
        Define("Test/Deck", R"(<Page class="Deck" mode="NeedBack"/>)");
        Define("Test/Hold", R"(<Page class="Hold" mode="NeedBack"/>)");
        Define("Test/Mast", R"(<Page class="Mast" mode="HideOther"/>)");
        Define("Test/Note", R"(<Dialog class="Note"/>)");
        Define("Test/Helm", R"(<Hud class="Helm"/>)");
        // A list that stands beside the panel that opens it, as the managers' beside a building's.
        Define("Test/Chart", R"(<Hud class="Chart" layer="Normal">
            <CloseButton class="DialogCloseButton" anchor="top-left" x="60" y="-60"/></Hud>)");
        Define("Test/Wheel", R"(<Hud class="Wheel" layer="Normal">
            <CloseButton class="DialogCloseButton" anchor="top-right" x="-60" y="-60"/></Hud>)");
        // A dialog that asks for a name, and says yes to it.
        Define("Test/Berth", R"(<Dialog class="Berth"><InputField name="field"/>
            <Button name="sailBtn" class="PressedByEnter" text="Sail" click="OnSail"/></Dialog>)");
        // Two panels without a veil, each with a confirming button, the upper one's lying over a
        // part of the lower one's.
        Define("Test/Bow", R"(<Hud class="Bow" layer="Normal">
            <Button name="sailBtn" class="PressedByEnter" text="Sail" click="OnSail"/></Hud>)");
        Define("Test/Stern", R"(<Hud class="Stern" layer="Normal">
            <Button class="PressedByEnter" x="100" y="40" text="Anchor" click="OnAnchor"/></Hud>)");
    }
    // Reading clears the string, so a call whose result is dropped serves to discard earlier
    // entries.
    static std::string History() { return std::exchange(history, {}); }
};

TEST_F(PageTest, BackStackHidesAndReopensThePagesBelow) {
    UIPage::ShowPage<Deck>(1);
    UIPage::ShowPage<Hold>(2);
    UIPage::ShowPage<Deck>(3);
    UIPage::ShowPage<Mast>();
    // The NeedBack pages pile up without hiding one another; Mast, in HideOther mode, hides those
    // below. Deck was shown twice but is hidden once.
    EXPECT_EQ(History(), "+Deck1 +Hold2 +Deck3 +Mast0 -Deck -Hold ");
    UIPage::ClosePage<Mast>();
    // The page below is refreshed before the closing one is hidden, and it comes back with 0
    // instead of the 3 it was last given.
    EXPECT_EQ(History(), "+Deck0 -Mast ");
    UIPage::ClosePage();
    // Adds nothing to the trace: Deck's second showing moved it above Hold instead of stacking it
    // twice, so Hold is the last page left, and closing without a name leaves that one standing.
    UIPage::ClosePage();
    EXPECT_EQ(History(), "+Hold0 -Deck ");
}

TEST_F(PageTest, PagesLieInTheOrderOfTheirKeys) {
    // Deck has the key 5, the others 1. Children lie in rising order of keys, and of the two equal
    // ones the later shown comes first: Mast, Hold, Deck.
    UIPage::OnGetPageOlder = [](const std::string& name) { return name == "Deck" ? 5 : 1; };
    for (const char* page : {"Deck", "Hold", "Mast"}) UIPage::ShowPage(page);
    std::string order;
    for (const Node* view : Find("NormalRoot").Children()) order += view->Name();
    EXPECT_EQ(order, "MastHoldDeck");
}

TEST_F(PageTest, AClosingDialogTakesNoTapsAndMayBeReopened) {
    Note* note = UIPage::ShowPage<Note>();
    Scene::Run(0.3f);
    Tap("Note/closeBtn");
    // Falls while the dialog is still closing, so it must not hide it a second time.
    Tap("Note/closeBtn");
    EXPECT_EQ(History(), "+Note0 -Note ");
    EXPECT_TRUE(note->isActive());
    // Reopened with its closing under way. After the wait it has to be active and opaque, so what
    // is left of the closing must not act on the new showing.
    UIPage::ShowPage<Note>();
    Scene::Run(0.3f);
    EXPECT_TRUE(note->GetNode()->IsActiveSelf());
    EXPECT_EQ(note->GetNode()->Alpha(), 1);
}

TEST_F(PageTest, ACloseCallbackMayLeaveTheNextOne) {
    int calls = 0;
    // The first close runs the outer callback, which reopens the page and leaves the inner one;
    // the second close runs that; the third finds none, so calls stays 1. This needs the page to
    // let go of a callback before running it, or clearing it afterwards would wipe out the new
    // one.
    UIPage::ShowPage<Note>()->OnPageClosed = [&] {
        UIPage::ShowPage<Note>()->OnPageClosed = [&] { ++calls; };
    };
    for (int i = 0; i < 3; ++i) UIPage::ClosePage<Note>();
    EXPECT_EQ(calls, 1);
}

TEST_F(PageTest, PushedPagesComeBackUnrefreshedAndDoNotTickMeanwhile) {
    Helm* helm = UIPage::ShowPage<Helm>();
    // Helm is a Hud and does not count among the unfixed pages, while a dialog does.
    EXPECT_FALSE(UIPage::UnfixedPagesShowing());
    UIPage::ShowPage<Note>();
    EXPECT_TRUE(UIPage::UnfixedPagesShowing());
    UIPage::ClosePage<Note>();
    Scene::Run(0.3f);
    UIPage::ShowPage<Deck>();
    UIPage::PushAllPage();
    EXPECT_FALSE(UIPage::UnfixedPagesShowing());
    Scene::Run(2);
    UIPage::PopAllPage();
    // One step of 2.5 s brings a single tick, and the 2 s spent pushed away bring none.
    Scene::Step(2.5f);
    EXPECT_EQ(helm->ticks, 1);
    UIPage::CloseAllUnfixedPages();
    // Pushing and popping leave no trace: Deck has one + entry, and its - entry comes from the
    // closing of the unfixed pages, which spares Helm.
    EXPECT_EQ(History(), "+Helm0 +Note0 -Note +Deck0 -Deck ");
}

TEST_F(PageTest, UnknownPagesAndWrongDataAreErrorsNotCrashes) {
    EXPECT_EQ(UIPage::ShowPage("Galley"), nullptr);
    UIPage::ClosePage("Galley");
    UIPage::ShowPage<Note>(2.5);
    // One error for each of the three calls; the last comes from a double given to a page that
    // reads its data as an int.
    EXPECT_EQ(Log::TakeErrors().size(), 3u);
}

TEST_F(PageTest, APromptOpenedByAnAnswerKeepsItsCallbacks) {
    // Holds for one showing: the second prompt has its cancel button back.
    PromptDialog::isShowCancelBtn = false;
    // The second prompt opens in the same dialog while the first is answering, so finishing the
    // first must not take away the callbacks just set.
    PromptDialog::ShowTip("First?", [] {
        PromptDialog::ShowTip(
            "Second?", [] { history += "yes"; }, [] { history += "no"; });
    });
    EXPECT_FALSE(Find("objBtnCancel").IsActiveSelf());
    Scene::Run(0.3f);
    Tap("objBtnConfirm");
    Scene::Run(0.3f);
    EXPECT_TRUE(Find("objBtnCancel").IsActiveSelf());
    Tap("PromptDialog/closeBtn");
    EXPECT_EQ(History(), "no");
}

TEST_F(PageTest, OnlyTheUppermostDialogShowsItsRedButton) {
    UIPage::OnGetPageOlder = [](const std::string& name) { return name == "Note" ? 5 : 1; };
    PromptDialog::ShowTip("Sure?", [] {});
    UIPage::ShowPage<Note>();
    Scene::Run(0.3f);
    EXPECT_EQ(Find("PromptDialog/closeBtn").Alpha(), 0);
    EXPECT_EQ(Find("Note/closeBtn").Alpha(), 1);
    Tap("Note/closeBtn");
    Scene::Run(0.3f);
    EXPECT_EQ(Find("PromptDialog/closeBtn").Alpha(), 1);
    Tap("PromptDialog/closeBtn");
    Scene::Run(0.3f);

    // Side by side, the one put away is not where a finger may find it either.
    UIPage::OnGetPageOlder = [](const std::string& name) { return name == "Wheel" ? 5 : 1; };
    // Shown first, yet uppermost, because its key is 5 against Chart's 1.
    UIPage::ShowPage<Wheel>();
    UIPage::ShowPage<Chart>();
    Scene::Run(0.3f);
    History();
    EXPECT_EQ(Find("Chart/closeBtn").Alpha(), 0);
    EXPECT_EQ(Find("Wheel/closeBtn").Alpha(), 1);
    // An alpha of 0 is not enough: the button that was put away must not take the tap either.
    Tap("Chart/closeBtn");
    EXPECT_EQ(History(), "");
    Tap("Wheel/closeBtn");
    Scene::Run(0.3f);
    EXPECT_EQ(History(), "-Wheel ");
    EXPECT_EQ(Find("Chart/closeBtn").Alpha(), 1);
}

TEST_F(PageTest, TheConfirmBoxAnswersAbovePagesWhileTimeStandsStill) {
    // With the scale at 0 the box still has to appear and answer.
    Time::SetScale(0);
    // The next call replaces this box, and its callback is dropped without an answer, so "lost"
    // must not turn up in the trace.
    ConfirmDialog::ShowOnlyOkBtn("Replaced", [](bool) { history += "lost"; });
    ConfirmDialog::Show("Sure?", [](bool isOk) { history += isOk ? "yes" : "no"; });
    UIPage::ShowPage<Note>();
    Scene::Run(0.3f);
    Tap("cancelBtn");
    EXPECT_EQ(History(), "+Note0 no");
}

TEST_F(PageTest, EnterInAFieldEndsTheTypingAndOnlyTheNextSaysYes) {
    UIPage::ShowPage<Berth>();
    Scene::Run(0.3f);
    std::string typed;
    Find<InputField>("field").onEndEdit.Set(Scene::Canvas(),
                                            [&](const std::string& text) { typed = text; });
    Tap("field");
    Input::TypeText("Kestrel");
    // The field takes this Enter to end the typing; it must not reach the confirming button as
    // well.
    Input::Key(EditKey::Enter);
    Scene::Run(0.1f);
    EXPECT_FALSE(Input::IsTyping());
    EXPECT_EQ(typed, "Kestrel");
    EXPECT_EQ(History(), "+Berth0 ");

    Input::Key(EditKey::Enter);
    Scene::Run(0.1f);
    EXPECT_EQ(History(), "sail ");
}

TEST_F(PageTest, EnterPressesTheUppermostOfTheConfirmingButtonsInReach) {
    UIPage::OnGetPageOlder = [](const std::string& name) { return name == "Stern" ? 5 : 1; };
    UIPage::ShowPage<Bow>();
    UIPage::ShowPage<Stern>();
    Scene::Run(0.3f);
    const auto reached = Input::ReachableControls();
    // Guards the premise: were the lower button covered, Enter would have a single candidate and
    // the test would prove nothing.
    ASSERT_TRUE(std::ranges::any_of(reached, [](const ReachableControl& control) {
        return control.node->Name() == "sailBtn";
    })) << "the lower button can be tapped too";
    History();
    Input::Key(EditKey::Enter);
    Scene::Run(0.1f);
    EXPECT_EQ(History(), "anchor ");
}

TEST_F(PageTest, ToastsStackFadeAndAreReused) {
    for (const char* tip : {"one", "two", "three"}) TipMgr::Show(tip);
    Scene::Run(0.2f);
    std::vector<float> heights;
    for (const Node* toast : Find("toasts").Children()) {
        if (toast->IsActiveSelf()) heights.push_back(toast->LocalPosition().y);
    }
    // In the order of showing: each new toast lifts the earlier ones by 120, so the first stands
    // at 240 and the newest at 0.
    EXPECT_THAT(heights, testing::ElementsAre(240, 120, 0));
    Scene::Run(3);
    TipMgr::Show("four");
    EXPECT_EQ(Find("toasts").ChildCount(), 4);
    EXPECT_EQ(std::ranges::count_if(Find("toasts").Children(), &Node::IsActiveSelf), 1);
}

TEST_F(PageTest, TheBusyOverlayTimesOutFromItsLastShowing) {
    TipMgr::ShowLoading();
    Scene::Run(8);
    // Shown again at 8 s, the overlay is still up at 17 s and gone at 18.1 s; counted from the
    // first showing it would have ended before the check at 17 s.
    TipMgr::ShowLoading();
    Scene::Run(9);
    // A point in the corner stands for the whole screen, since the overlay is what covers it.
    EXPECT_TRUE(Input::IsOverUI(Vec2{5, 5}));
    Scene::Run(1.1f);
    EXPECT_FALSE(Input::IsOverUI(Vec2{5, 5}));
    EXPECT_THAT(Find("toasts").Children().back()->GetInChildren<Text>()->GetText(),
                testing::StartsWith("Internet connection error!"));
}

TEST_F(PageTest, TheConfirmBoxAnswersAboveTheBusyOverlay) {
    TipMgr::ShowLoading();
    ConfirmDialog::ShowOnlyOkBtn("Banned", [](bool isOk) { history += isOk ? "ok" : "closed"; });
    Scene::Run(0.3f);
    Tap("okBtn");
    EXPECT_EQ(History(), "ok");
}

// Nothing comes to life backstage, so this needs no game behind the pages.
TEST_F(PageTest, EveryLayoutBuildsAndBindsItsNames) {
    // With the root switched off the built views do not start working; their names can still be
    // resolved.
    UIRoot::Instance().root->SetActive(false);
    for (const std::string& path : Layout::AllPaths()) {
        const Node* view = Layout::Instantiate(path, Scene::Backstage(), false);
        ASSERT_NE(view, nullptr) << path;
        view->ForEach([](const Node& node) {
            for (const auto& component : node.Components()) Binding::ResolveAll(*component);
        });
        // Taken once per layout, so an error is reported against the path that caused it.
        std::vector<std::string> errors = Log::TakeErrors();
        // A part of a page may name the page's handlers; it is checked where it is used.
        if (!view->Get<UIPage>()) {
            std::erase_if(errors, [](const auto& error) { return error.ends_with("HANDLER"); });
        }
        EXPECT_THAT(errors, testing::IsEmpty()) << path;
    }
}

}  // namespace
