/*
 * Checks the life of nodes and components, from creation to destruction, and then anchors,
 * transforms, name binding and copying. For the life cycle, components write each callback into
 * one global diary, and the tests compare its lines in order. Reading the diary empties it, so
 * each check sees only the lines since the last. Scene, screen size and diary are shared by all
 * tests here, and the fixture puts them back after each one.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "engine/draw/image.h"
#include "engine/scene/bound.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/text/text.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> diary;

std::vector<std::string> ReadDiary() {
    return std::exchange(diary, {});
}

/// Notes every step of its life, and may act on one of them.
class Diarist : public Component {
public:
    explicit Diarist(std::string moment = "", std::function<void(Node&)> act = {})
        : moment(std::move(moment)), act(std::move(act)) {}

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& step) {
        diary.push_back(GetNode()->Name() + " " + step);
        // The line is written before act runs, so whatever act sets off appears after it in the
        // diary.
        if (step == moment) act(*GetNode());
    }

    std::string moment;
    std::function<void(Node&)> act;
};

class NodeTest : public testing::Test {
    void TearDown() override {
        // The scene goes first, because components that die with it may still write to the diary,
        // which is emptied last.
        Scene::Clear();
        Scene::SetScreenSize(Scene::kDesignSize);
        diary.clear();
    }
};

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return Distance(arg, {float(x), float(y)}) < 0.01f;
}

TEST_F(NodeTest, ASubtreeComesToLifeChildrenFirstAndDiesAtTheEndOfTheFrame) {
    Node* page = Scene::Backstage()->AddChild("page");
    page->Add<Diarist>();
    page->AddChild("item")->Add<Diarist>();
    page->AddChild("hidden", false)->Add<Diarist>();
    // Nothing under the backstage comes to life. The callbacks wait until the subtree is moved
    // below the canvas, so a page can be built there in peace.
    EXPECT_THAT(ReadDiary(), IsEmpty());

    page->SetParent(Scene::Canvas());
    // The inactive "hidden" node is not created here, and as it is never shown it has no line in
    // any later check either.
    EXPECT_THAT(ReadDiary(),
                ElementsAre("item create", "item enable", "page create", "page enable"));
    Scene::Step();
    EXPECT_THAT(ReadDiary(), ElementsAre("item start", "page start", "item update", "page update",
                                         "item late", "page late"));

    page->SetActive(false);
    Scene::Step();
    EXPECT_TRUE(page->Find("item")->IsActiveSelf());
    page->SetActive(true);
    // Coming back brings only enable: create and start happen once. The step in between left no
    // update, since the page was hidden.
    EXPECT_THAT(ReadDiary(),
                ElementsAre("item disable", "page disable", "item enable", "page enable"));

    const Handle<Node> item = page->Find("item");
    page->Destroy();
    // Destroying takes effect in two parts. Disabling and leaving the parent happen at once, while
    // the node itself lives on, as the handle shows, until the step ends. Then destroy runs parent
    // first, unlike the other callbacks.
    EXPECT_THAT(ReadDiary(), ElementsAre("item disable", "page disable"));
    EXPECT_EQ(Scene::Canvas()->ChildCount(), 0);
    EXPECT_TRUE(item);
    Scene::Step();
    EXPECT_THAT(ReadDiary(), ElementsAre("page destroy", "item destroy"));
    EXPECT_FALSE(item);
}

TEST_F(NodeTest, AComponentMayHideOrDestroyItsNodeAtAnyStep) {
    const auto hide = [](Node& node) { node.SetActive(false); };
    const auto destroy = [](Node& node) { node.Destroy(); };
    const struct {
        const char* moment;
        void (*act)(Node&);
        // Hiding or destroying in create means that enable never comes, and so neither does
        // disable. Destroying in update skips the late update of the same frame.
        std::vector<std::string> diary;
    } cases[] = {
        {"create", hide, {"a create"}},
        {"enable", hide, {"a create", "a enable", "a disable"}},
        {"create", destroy, {"a create", "a destroy"}},
        {"start", destroy, {"a create", "a enable", "a start", "a disable", "a destroy"}},
        {"update",
         destroy,
         {"a create", "a enable", "a start", "a update", "a disable", "a destroy"}},
    };
    for (const auto& each : cases) {
        // Nodes hidden by earlier cases stay on the canvas under the same name, but write nothing
        // more.
        Scene::Canvas()->AddChild("a")->Add<Diarist>(each.moment, each.act);
        Scene::Run(0.1f);
        EXPECT_EQ(ReadDiary(), each.diary) << each.moment;
    }
}

TEST_F(NodeTest, WhatIsDestroyedWhileDestroyingGoesInTheSameFrame) {
    const Handle<Node> second = Scene::World()->AddChild("second");
    Component* removed = second->Add<Diarist>();
    Node* first = Scene::World()->AddChild("first");
    // Runs inside the step below, while the locals it captures by reference still exist. It asks
    // for the end of the same component twice, once directly and once through its node, and the
    // diary must show one destroy only.
    first->Add<Diarist>("destroy", [&](Node&) {
        removed->DestroyComponent();
        second->Destroy();
    });
    first->Destroy();
    Scene::Step();
    EXPECT_EQ(std::ranges::count(ReadDiary(), "second destroy"), 1);
    EXPECT_FALSE(second);
}

TEST_F(NodeTest, FramesGoOnWhileTimeStandsStill) {
    Scene::World()->AddChild("a")->Add<Diarist>();
    const double before = Time::Now();
    Time::SetScale(0);
    Scene::Run(1);
    // The scale is global and the fixture does not reset it, so it must be restored here or later
    // tests would stand still.
    Time::SetScale(1);
    EXPECT_EQ(Time::Now(), before);
    EXPECT_EQ(std::ranges::count(ReadDiary(), "a update"), 60);
}

TEST_F(NodeTest, AnchorsHoldOnEveryScreenShape) {
    Node* bar = Scene::Canvas()->AddChild();
    bar->SetPivot({0, 1});
    // The insets are left, top, right and bottom, as the numbers below show.
    bar->Stretch({10, 20, 30, 40});
    Node* corner = bar->AddChild();
    corner->SetAnchor({1, 1});
    corner->SetAnchoredPosition({-50, -50});

    Scene::SetScreenSize({960, 720});
    EXPECT_THAT(Scene::Canvas()->Size(), IsNear(1920, 1440));
    // The canvas keeps its width of 1920, so a pixel is two units: left 10 / 2 = 5, bottom 40 / 2
    // = 20. The corner is at (1920 - 30 - 50) / 2 = 920 and (1440 - 20 - 50) / 2 = 685.
    EXPECT_THAT(bar->ScreenRect().min, IsNear(5, 20));
    EXPECT_THAT(corner->ScreenPosition(), IsNear(920, 685));

    Scene::SetScreenSize({2520, 1080});
    // On a wide screen the canvas keeps its height and a pixel is one unit: 2520 - 10 - 30 = 2480
    // and 1080 - 20 - 40 = 1020.
    EXPECT_THAT(bar->Size(), IsNear(2480, 1020));
    EXPECT_THAT(corner->ScreenPosition(), IsNear(2440, 1010));
}

TEST_F(NodeTest, AMovedNodeCanKeepItsPlaceInTheWorld) {
    Node* ship = Scene::World()->AddChild();
    ship->SetLocalPosition({3, 4});
    ship->SetRotation(90);
    ship->SetScale({-2, 2});
    Node* sailor = ship->AddChild();
    sailor->SetLocalPosition({1, 0});
    const Vec2 hand = sailor->LocalToWorld().Apply(Vec2{1, 2});

    sailor->SetParent(Scene::World(), true);
    // (1, 0) is scaled to (-2, 0), turned by 90 degrees to (0, -2) and moved by (3, 4) to (3, 2).
    // The hand, a point away from the origin, shows that turn and mirroring are kept as well.
    EXPECT_THAT(sailor->LocalPosition(), IsNear(3, 2));
    EXPECT_THAT(sailor->LocalToWorld().Apply(Vec2{1, 2}), IsNear(hand.x, hand.y));

    // A node cannot move below its own child: the call changes nothing and logs one error.
    ship->SetParent(ship->AddChild());
    EXPECT_EQ(ship->Parent(), Scene::World());
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

struct PriceTag : Component {
    Bound<Text> price{this, "price"};
    Bound<Image> icon{this, "icon"};
    Bound<Node> ribbon{this, "ribbon", Binding::Optional};
};

TEST_F(NodeTest, NamesBindOutsideWidgetsFirstAndAMissingOneIsHarmless) {
    Node* tag = Scene::Canvas()->AddChild("tag");
    Node* widget = tag->AddChild("widget");
    widget->SetNameScope(true);
    widget->AddChild("price")->Add<Text>();
    Text* own = tag->AddChild()->AddChild()->AddChild("price")->Add<Text>();

    PriceTag* script = tag->Add<PriceTag>();
    // The widget's "price" is nearer and comes first, but lies in a name scope of its own, so the
    // deeper one outside it wins. A path that names the widget still reaches inside.
    EXPECT_EQ(script->price.Get(), own);
    EXPECT_EQ(tag->Find("widget/price"), widget->Child(0));
    EXPECT_FALSE(script->ribbon);
    // Using a binding that found nothing must not crash; it leaves one error in the log. The
    // optional ribbon is missing too and adds none.
    script->icon->SetFillAmount(0.5f);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Canvas/tag has no node named \"icon\"")));
}

TEST_F(NodeTest, ALookAlikeHasTheTextsButNotTheBehaviour) {
    Node* original = Scene::Canvas()->AddChild("a");
    original->Add<Diarist>();
    original->AddChild("label")->Add<Text>()->SetText("640");
    const Node* twin = original->CloneLook(original);
    EXPECT_EQ(twin->Find("label")->Get<Text>()->GetText(), "640");
    EXPECT_EQ(twin->Get<Diarist>(), nullptr);
    EXPECT_EQ(twin->ChildCount(), 1);
}

}  // namespace
