/*
 * Gives a node the components that its layout tag stands for, set up from the tag's attributes.
 * ApplyTag picks a maker from a table, runs it and then reads the attributes that any node may
 * have. Makers for the screen add a LayoutBox, through which the layout pass sizes the node, while
 * those for the world set a plain position and size. InBox and AtPoint wrap the same functions for
 * skeletons and particles, so that both kinds share their attributes.
 */
#include "engine/layout/look_tags.h"

#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/draw/image.h"
#include "engine/layout/layout.h"
#include "engine/layout/layout_box.h"
#include "engine/scene/collider.h"
#include "engine/text/text.h"

namespace {

/// An "auto" outline is this share of the font size.
constexpr float kOutlineShare = 1.0f / 9;

void ReadGroup(Node& node, LayoutAttributes& attributes) {
    node.SetScale(attributes.Get("scale", Vec2{1, 1}));
    node.SetRotation(attributes.Get("rotation", 0.0f));
    node.SetAlpha(attributes.Get("alpha", 1.0f));
    node.SetGrey(attributes.Get("grey", false));
    node.SetTouchable(attributes.Get("touchable", true));
    node.SetClips(attributes.Get("clip", false), attributes.Get("radius", 0.0f));
    node.SetSortingGroup(attributes.Get("sortingGroup", false));
    // Order and layer are set only when they are given; the values above are set in any case, by
    // default if need be.
    if (int order = 0; attributes.Read("order", order)) node.SetSortingOrder(order);
    if (int layer = 0; attributes.Read("sortingLayer", layer)) node.SetSortingLayer(layer);
    if (attributes.Get("block", false)) node.Add<HitArea>();
}

void ReadBrush(Graphic& graphic, LayoutAttributes& attributes, std::string_view colorName) {
    graphic.SetColor(attributes.Get(colorName, Color::White()));
    if (attributes.Get("additive", false)) graphic.SetBlend(Blend::Additive);
}

// The sprite's attribute is named by the caller, "bg" for containers and "sprite" for images; the
// other attributes are the same for both.
Image& AddImage(Node& node, LayoutAttributes& attributes, std::string_view spriteName) {
    Image& image = *node.Add<Image>();
    image.SetSprite(attributes.Get<const Sprite*>(spriteName, nullptr));
    ReadBrush(image, attributes, "tint");
    image.SetPreserveAspect(attributes.Get("keepAspect", false));
    image.SetCover(attributes.Get("cover", false));
    image.SetTiled(attributes.Get("tiled", false));
    image.SetBorderScale(attributes.Get("borderScale", 1.0f));
    image.SetFillAmount(attributes.Get("fill", 1.0f));
    // The words are passed without the values they stand for, so their order has to match that of
    // FillMethod.
    if (FillMethod method{}; attributes.ReadChoice(
            "fillFrom", method, {"left", "right", "bottom", "top", "clockwise", "anticlockwise"})) {
        image.SetFillMethod(method);
    }
    return image;
}

LayoutBox& AddBox(Node& node, LayoutAttributes& attributes, Flow flow = Flow::Overlay) {
    LayoutBox& box = *node.Add<LayoutBox>(flow);
    box.Configure(attributes);
    return box;
}

template <Flow flow>
void MakeContainer(Node& node, LayoutAttributes& attributes) {
    AddBox(node, attributes, flow);
    // The box is not told about the background, so a container is measured by its children and not
    // by the picture.
    if (attributes.Has("bg")) AddImage(node, attributes, "bg");
}

void MakeImage(Node& node, LayoutAttributes& attributes) {
    // With its image set, a box that fits its content is measured by the picture's native size.
    AddBox(node, attributes).image = &AddImage(node, attributes, "sprite");
}

TextStyle ReadTextStyle(LayoutAttributes& attributes) {
    TextStyle style;
    attributes.ReadChoice("font", style.face, {"display", "body"});
    attributes.Read("fontSize", style.size);
    attributes.Read("minFontSize", style.minSize);
    // Keeps the range valid: a size of 20 with a minimum of 24 gets a minimum of 20.
    style.minSize = std::min(style.minSize, style.size);
    // Comes after the font size, on which an automatic outline depends: a size of 36 gives an
    // outline of 4. Any other value is read as a number.
    if (attributes.Get<std::string>("outline", {}) == "auto") {
        style.outline = style.size * kOutlineShare;
    } else {
        attributes.Read("outline", style.outline);
    }
    attributes.Read("outlineColor", style.outlineColor);
    attributes.Read("shadow", style.shadow);
    attributes.Read("lineHeight", style.lineHeight);
    attributes.ReadChoice("align", style.align, {"left", "center", "right"});
    attributes.ReadChoice("valign", style.valign, {"top", "middle", "bottom"});
    attributes.Read("wrap", style.wrap);
    attributes.Read("rich", style.rich);
    attributes.Read("ellipsis", style.ellipsis);
    return style;
}

void MakeText(Node& node, LayoutAttributes& attributes) {
    Text& text = *node.Add<Text>();
    text.SetStyle(ReadTextStyle(attributes));
    ReadBrush(text, attributes, "color");
    if (std::string words; attributes.ReadText("text", words)) text.SetText(std::move(words));
    // With its text set, the box measures the words and leaves its children out.
    AddBox(node, attributes).text = &text;
}

// `Figure` is Skeleton or a class derived from it, so one function serves both the screen and the
// world.
template <class Figure>
void AddSkeleton(Node& node, LayoutAttributes& attributes) {
    Skeleton& skeleton = *node.Add<Figure>();
    ReadBrush(skeleton, attributes, "tint");
    skeleton.SetFlipX(attributes.Get("flip", false));
    skeleton.SetTimeScale(attributes.Get("speed", 1.0f));
    // The data has to be in place before the clips below are looked up in it.
    if (std::string path; attributes.Read("data", path)) {
        skeleton.SetData(SkeletonData::Find(path));
        if (!skeleton.Data()) attributes.Report("data", "no such skeleton");
    }
    // Both attributes set track 0, "loop" first, so the clip of "play" is the one set last when
    // both are given.
    for (const auto& [name, loops] : {std::pair{"loop", true}, {"play", false}}) {
        std::string clip;
        if (!attributes.Read(name, clip)) continue;
        if (skeleton.HasClip(clip))
            skeleton.SetAnimation(0, clip, loops);
        else
            attributes.Report(name, "no such clip");
    }
}

template <class Emitter>
void AddParticles(Node& node, LayoutAttributes& attributes) {
    Particles& particles = *node.Add<Emitter>();
    ReadBrush(particles, attributes, "tint");
    particles.SetPlayOnEnable(attributes.Get("autoPlay", true));
    if (std::string preset; attributes.Read("preset", preset)) particles.SetPreset(preset);
}

void AddSprite(Node& node, LayoutAttributes& attributes) {
    SpriteRenderer& renderer = *node.Add<SpriteRenderer>();
    renderer.SetSprite(attributes.Get<const Sprite*>("sprite", nullptr));
    renderer.SetFlipX(attributes.Get("flip", false));
    ReadBrush(renderer, attributes, "tint");
}

void AddCollider(Node& node, LayoutAttributes& attributes) {
    Collider& collider = *node.Add<Collider>();
    // Without a "circle" the collider keeps the shape it was created with.
    if (float radius = 0; attributes.Read("circle", radius)) collider.SetCircle({}, radius);
}

// Lets the plain "Node" tag go through AtPoint, which needs a function to call.
void AddNothing(Node&, LayoutAttributes&) {}

using Maker = void (*)(Node&, LayoutAttributes&);

// Unlike MakeImage and MakeText, this does not link the look to the box, so a skeleton or
// particles add nothing to the measured size.
template <Maker addLook>
void InBox(Node& node, LayoutAttributes& attributes) {
    AddBox(node, attributes);
    addLook(node, attributes);
}

/// Nodes of the world have a position and take no part in rows and columns.
template <Maker addLook>
void AtPoint(Node& node, LayoutAttributes& attributes) {
    // As no LayoutBox is added, the layout pass lets the node float and leaves its size as given
    // here.
    node.SetAnchoredPosition({attributes.Get("x", 0.0f), attributes.Get("y", 0.0f)});
    node.SetSizeDelta({attributes.Get("w", 0.0f), attributes.Get("h", 0.0f)});
    addLook(node, attributes);
}

}  // namespace

bool ApplyTag(std::string_view tag, Node& node, LayoutAttributes& attributes) {
    static const std::map<std::string_view, Maker> kTags = {
        {"Box", MakeContainer<Flow::Overlay>},
        {"Row", MakeContainer<Flow::Row>},
        {"Column", MakeContainer<Flow::Column>},
        {"Grid", MakeContainer<Flow::Grid>},
        {"Image", MakeImage},
        {"Text", MakeText},
        {"Skeleton", InBox<AddSkeleton<Skeleton>>},
        {"Particles", InBox<AddParticles<Particles>>},
        {"Node", AtPoint<AddNothing>},
        {"Sprite", AtPoint<AddSprite>},
        {"Collider", AtPoint<AddCollider>},
        {"WorldSkeleton", AtPoint<AddSkeleton<WorldSkeleton>>},
        {"WorldParticles", AtPoint<AddParticles<WorldParticles>>},
    };
    // An unknown tag still becomes an overlay container and gets its common attributes. The false
    // result is how the caller learns of it.
    const auto found = kTags.find(tag);
    (found != kTags.end() ? found->second : MakeContainer<Flow::Overlay>)(node, attributes);
    ReadGroup(node, attributes);
    return found != kTags.end();
}
