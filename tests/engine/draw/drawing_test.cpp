/*
 * Builds small scene trees and checks them at three depths: the order and picking that DrawOrder
 * derives from the tree, the batches that DrawList packs, and the pixels that the card gives back.
 * The scene is one static tree shared by the tests, so the fixture clears it after each. Tests
 * that read pixels open an unseen window first, to have a card to draw with.
 */
#include <gmock/gmock.h>

#include "base/random.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/image.h"
#include "engine/draw/renderer.h"
#include "engine/draw/texture.h"
#include "engine/draw/ui_draw_line.h"
#include "engine/resources/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/window/window.h"

using testing::ElementsAre;

namespace {

constexpr Vec2 kMiddle = Scene::kDesignSize / 2;
constexpr Color kRed = Color::Hex(0xff0000);

Node* AddBlock(Node* parent, std::string name, Vec2 size = {200, 200}, Color color = kRed) {
    Node* node = parent->AddChild(std::move(name));
    node->SetSize(size);
    Image* image = node->Add<Image>();
    image->SetSolid(true);
    image->SetColor(color);
    image->SetRaycastTarget(true);
    return node;
}

std::string DrawnNames() {
    std::string names;
    for (const PlacedGraphic& placed : DrawOrder::OfScreen()) {
        names += placed.graphic->GetNode()->Name();
    }
    return names;
}

std::string PickedAt(Vec2 point) {
    const Graphic* picked = DrawOrder::Pick(point);
    return picked ? picked->GetNode()->Name() : "";
}

class DrawingTest : public testing::Test {
    void TearDown() override { Scene::Clear(); }
};

TEST_F(DrawingTest, LayersOrdersAndGroupsDecideWhatIsInFront) {
    Scene::World()->AddChild()->Add<Camera>();
    AddBlock(Scene::Canvas(), "U")->SetSortingOrder(-99);
    AddBlock(Scene::World(), "L")->SetSortingLayer(1);
    Node* house = AddBlock(Scene::World(), "h");
    house->SetSortingOrder(5);
    AddBlock(house, "r")->SetSortingOrder(100);
    AddBlock(house, "d");
    AddBlock(Scene::World(), "t")->SetSortingOrder(6);
    AddBlock(Scene::World(), "s");
    // The canvas comes after the world in spite of U's -99, and layer 1 after the default layer.
    // Among the rest s has 0, h has 5, d sets none and goes with its parent, then come t with 6
    // and r with 100.
    EXPECT_EQ(DrawnNames(), "shdtrLU");

    // As a group the house is placed as one at 5, and r's 100 counts only within it, so r falls
    // behind t with its 6.
    house->SetSortingGroup(true);
    EXPECT_EQ(DrawnNames(), "shdrtLU");

    for (Image* image : Scene::World()->GetAllInChildren<Image>())
        image->GetNode()->Add<Collider>();
    std::string touched;
    for (Collider* collider : Collider::At({})) touched += collider->GetNode()->Name();
    EXPECT_EQ(touched, "Ltrdhs");
}

TEST_F(DrawingTest, TouchesFollowClipsTheCameraAndUntouchableGroups) {
    Camera* camera = Scene::World()->AddChild()->Add<Camera>();
    camera->GetNode()->SetLocalPosition({10, 0});
    Node* sign = AddBlock(Scene::World(), "sign");
    sign->SetLocalPosition({11.5f, 0});
    // 200 * 0.01 makes the sign 2 units wide. Centred 1.5 units right of the camera, it reaches
    // from 0.5 to 2.5 units right of the screen's middle.
    sign->SetScale(0.01f);
    Node* window = Scene::Canvas()->AddChild();
    window->SetSize({200, 200});
    window->SetClips(true);
    // Far larger than its window, whose clip ends 100 pixels from the middle: a touch at 90 meets
    // the list, one at 110 passes through to the sign in the world.
    AddBlock(window, "list", {900, 900});

    EXPECT_EQ(PickedAt(kMiddle + Vec2{90, 0}), "list");
    EXPECT_EQ(PickedAt(kMiddle + Vec2{110, 0}), "sign");
    EXPECT_EQ(PickedAt(kMiddle + Vec2{260, 0}), "");
    window->SetTouchable(false);
    EXPECT_EQ(PickedAt(kMiddle + Vec2{90, 0}), "sign");
}

TEST_F(DrawingTest, APolygonColliderHasItsNotch) {
    Node* node = Scene::World()->AddChild();
    node->SetLocalPosition({10, 0});
    Collider* bay = node->Add<Collider>();
    // Corners are relative to the node. At height 3 the notch is open from x 0.67 to 3.33, so
    // world point (12, 3), here (2, 3), misses, though a bounding box or convex hull would hold
    // it. The point (2, 0.5) lies below the notch's tip at (2, 1) and hits.
    bay->SetPolygon({{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}});
    EXPECT_THAT(Collider::At({12, 0.5f}), ElementsAre(bay));
    EXPECT_THAT(Collider::At({12, 3}), ElementsAre());
    node->SetActive(false);
    EXPECT_THAT(Collider::At({12, 0.5f}), ElementsAre());
}

TEST_F(DrawingTest, ShapesShareBatchesUnlessThatWouldChangeThePicture) {
    for (int i = 0; i < 6; ++i) {
        Node* cell = AddBlock(Scene::Canvas(), "cell");
        // From -700 to 550 in steps of 250, so cells 200 wide stand 50 apart, and one batch can
        // take the pictures and another the letters.
        cell->SetLocalPosition({i * 250.0f - 700, 0});
        cell->AddChild()->Add<Text>()->SetText("18/40");
    }
    EXPECT_EQ(DrawList(DrawOrder::OfScreen()).Batches().size(), 2u);
    AddBlock(Scene::Canvas(), "cover", {900, 900});
    EXPECT_EQ(DrawList(DrawOrder::OfScreen()).Batches().size(), 3u);
}

TEST_F(DrawingTest, ShapesCloseByButApartShareBatches) {
    // A column of icons, each with a grey label across its foot, a few pixels above the next icon.
    for (int i = 0; i < 5; ++i) {
        Node* icon = AddBlock(Scene::Canvas(), "icon", {100, 90});
        icon->SetLocalPosition({0, 300 - i * 100.0f});
        Node* label = AddBlock(icon, "label", {100, 4});
        label->SetLocalPosition({0, -43});
        label->Get<Image>()->SetGrey(true);
    }
    EXPECT_EQ(DrawList(DrawOrder::OfScreen()).Batches().size(), 2u);
    // A label that reaches into the next icon is drawn before it, and the icons after it after.
    Scene::Canvas()->Child(1)->Child(0)->SetSize({100, 30});
    // Label 1 now spans 142 to 172 and icon 2 reaches up to 145, so they overlap. The batches are
    // icons 0 and 1, labels 0 and 1, icons 2 to 4, labels 2 to 4.
    EXPECT_EQ(DrawList(DrawOrder::OfScreen()).Batches().size(), 4u);
}

// Shapes of four textures, two shaders and two clips, small and large, strewn over the screen in
// runs as a page draws them: wherever two overlap, the later one is drawn later, in a later batch
// or further on in the same one, and each batch draws its shapes with their own textures.
TEST_F(DrawingTest, BatchesKeepTheOrderOfEveryOverlap) {
    const Vec2 screen = Scene::ScreenSize();
    TexturePage pages[] = {{4, 4, TexturePage::Format::Color},
                           {4, 4, TexturePage::Format::Color},
                           {4, 4, TexturePage::Format::Color},
                           {4, 4, TexturePage::Format::Distance}};
    const Clip clips[] = {{{{0, 0}, screen}}, {{screen * 0.2f, screen * 0.7f}}};
    struct Shape {
        DrawList::State state;
        Rect bounds;
    };
    std::vector<Shape> shapes;
    // Leads from a shape's first vertex, which a batch's indices name, back to the shape.
    std::map<size_t, size_t> shapeOfCorner;
    RandomStream random(7);
    DrawList list({});
    for (int run = 0; run < 120; ++run) {
        const Clip& clip = clips[random.Range(0, 4) == 0];
        const bool letters = random.Range(0, 3) == 0;
        const Vec2 near = screen * Vec2{random.Value(), random.Value()};
        for (int each = random.Range(1, 12); each > 0; --each) {
            const bool large = random.Range(0, 12) == 0;
            const Vec2 size =
                screen * (large ? Vec2{random.Range(0.1f, 0.5f), random.Range(0.1f, 0.5f)}
                                : Vec2{random.Range(0.002f, 0.05f), random.Range(0.003f, 0.05f)});
            const Vec2 corner =
                near + screen * Vec2{random.Range(-0.06f, 0.06f), random.Range(-0.06f, 0.06f)};
            const Rect bounds = Rect::FromSize(corner, size);
            TexturePage* texture = letters ? &pages[3] : &pages[random.Range(0, 3)];
            const DrawList::State state{texture, letters ? Shader::Letters : Shader::Plain, clip};
            const DrawVertex corners[] = {{bounds.min},
                                          {{bounds.max.x, bounds.min.y}},
                                          {bounds.max},
                                          {{bounds.min.x, bounds.max.y}}};
            const size_t had = list.Vertices().size();
            list.Add(state, corners, DrawList::kQuad);
            // A shape may be dropped without adding vertices, and then the key belongs to the next
            // one that does.
            if (list.Vertices().size() > had) shapeOfCorner[had] = shapes.size();
            // Two shapes can cover each other only where both are visible, so the clipped bounds
            // are what is compared later.
            shapes.push_back({state, bounds.Intersection(clip.rect)});
        }
    }

    // Where each shape went: its batch, and its place among all that are drawn.
    std::vector<std::pair<size_t, size_t>> drawnAt(shapes.size(), {SIZE_MAX, 0});
    size_t place = 0;
    for (size_t batch = 0; batch < list.Batches().size(); ++batch) {
        const DrawList::Batch& drawing = list.Batches()[batch];
        // A quad is two triangles, six indices, and the first of them is its first corner. Were it
        // not, at() would throw on the missing key.
        for (size_t corner = 0; corner < drawing.indices.size(); corner += 6) {
            const size_t first = drawing.indices[corner];
            const size_t index = shapeOfCorner.at(first);
            const Shape& shape = shapes[index];
            // The place counts on through all batches. Pairs compare by batch first and then by
            // place, which is the drawing order asserted below.
            drawnAt[index] = {batch, place++};
            ASSERT_EQ(drawing.shader, shape.state.shader);
            ASSERT_EQ(drawing.clip, shape.state.clip);
            if (drawing.shader == Shader::Plain) {
                // A plain batch may hold several textures, and the vertex itself carries the
                // number of its own. A letters batch has exactly one.
                ASSERT_EQ(drawing.textures.at(list.Vertices()[first].effects[0]),
                          shape.state.texture);
            } else {
                ASSERT_THAT(drawing.textures, ElementsAre(shape.state.texture));
            }
        }
    }
    for (size_t later = 0; later < shapes.size(); ++later) {
        if (shapes[later].bounds.IsEmpty()) continue;
        ASSERT_NE(drawnAt[later].first, SIZE_MAX) << "shape " << later << " is not drawn";
        for (size_t earlier = 0; earlier < later; ++earlier) {
            const Rect& under = shapes[earlier].bounds;
            if (under.IsEmpty() || !under.Overlaps(shapes[later].bounds)) continue;
            ASSERT_LT(drawnAt[earlier], drawnAt[later]) << "shapes " << earlier << ", " << later;
        }
    }
    // And they share batches, as they could not if each were drawn in turn.
    EXPECT_LT(list.Batches().size(), shapes.size() / 6);
}

TEST_F(DrawingTest, OnlyAShapeWithinReachOfALaterBatchLooksAtItsTiles) {
    TexturePage picture(4, 4, TexturePage::Format::Color);
    TexturePage letters(4, 4, TexturePage::Format::Distance);
    // Only a zero's sign tells the two clips apart, and they are the same clip.
    const Clip screen{{{0, 0}, Scene::ScreenSize()}};
    Clip same = screen;
    // -0 equals 0 but its bits differ, so clips told apart by their bytes would split the batch.
    same.rect.min.x = -0.0f;
    DrawList list({});
    const auto add = [&list](TexturePage& texture, Shader shader, const Clip& clip, Rect bounds) {
        const DrawVertex corners[] = {{bounds.min},
                                      {{bounds.max.x, bounds.min.y}},
                                      {bounds.max},
                                      {{bounds.min.x, bounds.max.y}}};
        list.Add({&texture, shader, clip}, corners, DrawList::kQuad);
    };
    add(picture, Shader::Plain, screen, {{10, 10}, {50, 50}});
    add(letters, Shader::Letters, screen, {{600, 10}, {640, 50}});
    // Far from the letters: it joins the first picture without a look at its tiles.
    add(picture, Shader::Plain, same, {{60, 10}, {100, 50}});
    EXPECT_EQ(list.Batches().size(), 2u);
    EXPECT_EQ(list.TilesSearched(), 0u);
    // Over the letters: it looks, and goes after them.
    add(picture, Shader::Plain, screen, {{610, 20}, {630, 40}});
    // It lies inside the letters' 600 to 640, so joining the first batch would put it beneath
    // them.
    EXPECT_EQ(list.Batches().size(), 3u);
    EXPECT_GT(list.TilesSearched(), 0u);
}

TEST_F(DrawingTest, TheCardDrawsWhatTheTreeSays) {
    Window::OpenUnseen();
    // Each row makes one change and names one pixel to look at, as an offset from the middle with
    // y upwards. Colours come back multiplied by alpha: half of 255 red is 128 with alpha 128.
    const struct {
        const char* what;
        void (*change)(Node&, Image&);
        Vec2 probe;
        std::array<int, 4> pixel;
    } cases[] = {
        {"plain", [](Node&, Image&) {}, {}, {255, 0, 0, 255}},
        {"alpha", [](Node& group, Image&) { group.SetAlpha(0.5f); }, {}, {128, 0, 0, 128}},
        {"grey", [](Node& group, Image&) { group.SetGrey(true); }, {}, {76, 76, 76, 255}},
        {"flash",
         [](Node&, Image& image) { image.SetMaterial(Material::White); },
         {},
         {255, 255, 255, 255}},
        {"clip", [](Node& group, Image&) { group.SetClips(true); }, {60, 0}, {}},
        {"corner", [](Node& group, Image&) { group.SetClips(true, 30); }, {46, 46}, {}},
        {"filled",
         [](Node&, Image& image) { image.SetFillAmount(0.3f); },
         {-50, 0},
         {255, 0, 0, 255}},
        {"unfilled", [](Node&, Image& image) { image.SetFillAmount(0.3f); }, {-30, 0}, {}},
        {"dial",
         [](Node&, Image& image) {
             image.SetFillMethod(FillMethod::Clockwise);
             // 0.3 of a turn is 108 degrees, and the probe at (90, 90) stands 45 degrees clockwise
             // from the top.
             image.SetFillAmount(0.3f);
         },
         {90, 90},
         {255, 0, 0, 255}},
    };
    for (const auto& each : cases) {
        Node* group = Scene::Canvas()->AddChild();
        // Half the block's size, so clipping ends at 50 and the probe at 60 is clear. With a
        // corner radius of 30 the arc's centre is (20, 20), and (46, 46) lies 36.8 from it,
        // outside. A straight fill of 0.3 covers 60 of the block's 200, from -100 to -40, between
        // the probes at -50 and -30.
        group->SetSize({100, 100});
        each.change(*group, *AddBlock(group, "block")->Get<Image>());
        const auto pixels = ScreenCapture::CaptureToRT(*group)->ReadPixels();
        // Four bytes a pixel, 1920 pixels a row, top row first: a probe 90 up lies 90 rows before
        // the middle.
        const size_t at = 4 * size_t((kMiddle.y - each.probe.y) * 1920 + kMiddle.x + each.probe.x);
        for (int channel = 0; channel < 4; ++channel) {
            EXPECT_NEAR(pixels[at + channel], each.pixel[channel], 1) << each.what;
        }
    }
}

TEST_F(DrawingTest, PagesAreUsedAgainAndWhatStaysOnScreenIsUnharmed) {
    Window::OpenUnseen();
    Scene::SetScreenSize({1440, 810});
    const auto show = [](const Sprite* sprite, float scale) {
        Node* node = Scene::Canvas()->AddChild();
        node->SetSize(sprite->size * scale);
        node->Add<Image>()->SetSprite(sprite);
        return node;
    };
    // One coin for each level of tile.
    for (float scale : {2.0f, 0.6f, 0.3f}) show(Resources::RequireSprite("Icons/coin"), scale);
    RenderTexture screen(Scene::ScreenSize());
    Renderer::DrawScreen(&screen);
    const std::vector<uint8_t> before = screen.ReadPixels();

    const auto backdrops = Resources::SpritesUnder("BattleSceneBg/");
    std::set<TexturePage*> pages;
    for (const Sprite* backdrop : backdrops) {
        Node* node = show(backdrop, 1);
        pages.insert(backdrop->texture->Locate(INFINITY).page);
        Renderer::DrawScreen(&screen);
        // Once out of view for the three steps below, its page may be taken for the next backdrop.
        // If the nodes stayed, the pages would still be in use.
        node->Destroy();
        Scene::Step(3);
    }
    EXPECT_LT(pages.size(), backdrops.size() / 2);
    Renderer::DrawScreen(&screen);
    const std::vector<uint8_t> after = screen.ReadPixels();
    // The coins were shown all along, so a page wrongly taken from them would show up here. Bytes
    // are widened to int, so the difference cannot wrap.
    EXPECT_TRUE(
        std::ranges::equal(before, after, [](int a, int b) { return std::abs(a - b) <= 2; }));
}

TEST_F(DrawingTest, ALineIsARibbonAlongItsCurve) {
    UIDrawLine line;
    const std::vector<MeshVertex> ribbon = line.Ribbon();
    // Vertices come in pairs, one on either edge: 42 make 21 pairs, and 40 and 41 are the last, 10
    // apart about the end point (200, 200).
    ASSERT_EQ(ribbon.size(), 42u);
    EXPECT_NEAR(Distance(ribbon[40].position, ribbon[41].position), 10, 0.01);
    EXPECT_NEAR(Distance(Lerp(ribbon[40].position, ribbon[41].position, 0.5f), {200, 200}), 0,
                0.01);
    // 282.84 is the distance from (0, 0) to (200, 200). The texture repeats once in 30, about 9.43
    // times in all.
    EXPECT_NEAR(ribbon[41].uv.y, 282.84 / 30, 0.01);
    line.segments = 1;
    EXPECT_TRUE(line.Ribbon().empty());
}

}  // namespace
