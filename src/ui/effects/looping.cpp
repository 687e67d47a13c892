/*
 * Gives nodes endless motions. The kinds of LoopingBehaviour supply a tween through MakeTween;
 * Init builds it when none is active, and Pause and Play go through Init before they set its time
 * scale. BreathEffect and Rotate drive their own motion, one by a tween that Breath restarts, the
 * other by a turn at each update.
 */
#include "ui/effects/looping.h"

#include "base/random.h"
#include "engine/draw/image.h"

REGISTER_COMPONENT(BhvScalePingPong);
REGISTER_COMPONENT(BhvFadePingPong);
REGISTER_COMPONENT(BhvColorPingPong);
REGISTER_COMPONENT(BhvMovePingPong);
REGISTER_COMPONENT(BhvRotation);
REGISTER_COMPONENT(BhvActivePingPong);
REGISTER_COMPONENT(BhvStarEffect);
REGISTER_COMPONENT(BreathEffect);
REGISTER_COMPONENT(Rotate);

namespace {
constexpr float kFullTurn = 360;
}

void LoopingBehaviour::Configure(LayoutAttributes& attributes) {
    attributes.Read("duration", duration);
}

void LoopingBehaviour::Init() {
    if (!tween.IsActive()) tween = MakeTween();
}

void LoopingBehaviour::Pause() {
    // A motion paused before it began is built first and then held, so that Play can take it up.
    Init();
    tween.SetTimeScale(0);
}

void LoopingBehaviour::Play() {
    Init();
    tween.SetTimeScale(1);
}

// The duration covers one way, so 1 second makes a cycle of 2 there and back.
Tween LoopingBehaviour::PingPong(const Tween& oneWay) {
    return oneWay.SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void BhvScalePingPong::Configure(LayoutAttributes& attributes) {
    LoopingBehaviour::Configure(attributes);
    attributes.Read("toValue", toValue);
}

Tween BhvScalePingPong::MakeTween() {
    initScale = GetNode()->Scale();
    return PingPong(Tweens::Scale(GetNode(), toValue, duration));
}

void BhvScalePingPong::ScalePingPongOnce(Node* scaleGo, float scaleBig, float scaleMin,
                                         float scaleNormal, float time,
                                         std::function<void()> callBack) {
    // Ends what is still keyed to the node, so that repeated calls do not pile up. The three legs
    // last time seconds each: 0.1 gives 0.3 before callBack runs.
    Tweens::Kill(scaleGo);
    const Sequence bounce = Tweens::NewSequence(scaleGo);
    for (const float scale : {scaleBig, scaleMin, scaleNormal}) {
        bounce.Append(Tweens::Scale(scaleGo, scale, time));
    }
    if (callBack) bounce.OnComplete(std::move(callBack));
}

void BhvFadePingPong::Configure(LayoutAttributes& attributes) {
    LoopingBehaviour::Configure(attributes);
    attributes.Read("toAlpha", alpha);
}

void BhvColorPingPong::Configure(LayoutAttributes& attributes) {
    LoopingBehaviour::Configure(attributes);
    attributes.Read("toColor", toColor);
}

Tween BhvColorPingPong::MakeTween() {
    Image* img = GetNode()->GetInChildren<Image>();
    return img ? PingPong(Tweens::Tint(img, toColor, duration)) : Tween();
}

void BhvMovePingPong::Configure(LayoutAttributes& attributes) {
    LoopingBehaviour::Configure(attributes);
    attributes.Read("offset", offset);
}

Tween BhvMovePingPong::MakeTween() {
    // In steps, so that it sways about wherever its row or the window's size has put it.
    reached = 0;
    // Moves by the change in share since the last step: with an offset of 20, going from 0.25 to
    // 0.4 adds 3, and the way back takes the 3 off again.
    const auto sway = [this](float share) {
        Node& node = *GetNode();
        node.SetAnchoredPosition(node.AnchoredPosition() +
                                 offset * (share - std::exchange(reached, share)));
    };
    return PingPong(Tweens::Value(this, 0, 1, duration, sway));
}

Tween BhvRotation::MakeTween() {
    return Tweens::Rotate(GetNode(), kFullTurn, duration).SetRelative().SetLoops(Tween::kForever);
}

void BhvActivePingPong::Configure(LayoutAttributes& attributes) {
    attributes.Read("interval", interval);
    const std::string name = attributes.Get<std::string>("target", {});
    targetGo = name.empty() ? GetNode()->Child(0) : GetNode()->Find(name);
    if (!targetGo) attributes.Report("target", "there is no node to blink");
}

Tween BhvActivePingPong::MakeTween() {
    return Tweens::NewSequence(this)
        .AppendInterval(interval)
        .SetLoops(Tween::kForever)
        .OnLoop([this] {
            // Flips once per interval, so on and off together last two of them.
            if (targetGo) targetGo->SetActive(!targetGo->IsActiveSelf());
        });
}

void BhvStarEffect::Configure(LayoutAttributes& attributes) {
    attributes.Read("radius", radius);
}

Tween BhvStarEffect::MakeTween() {
    Node* star = GetNode();
    RandomStream& chance = Random::Cosmetic();
    // The hops are measured from home, so the layout must have placed the star before that is
    // read.
    Layout::Rebuild(*star);
    const auto hop = [this, star, &chance, home = star->AnchoredPosition()] {
        // The root spreads the hops evenly over the disc instead of crowding them at the middle: a
        // draw of 0.25 lands at half the radius, which encloses a quarter of the area.
        const float distance = radius * std::sqrt(chance.Value());
        star->SetAnchoredPosition(home + Vec2::FromAngle(chance.Range(0.0f, kFullTurn)) * distance);
    };
    Tweens::Rotate(star, -kFullTurn / 2, 1.5f).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    star->SetScale(0);
    hop();
    // These waits and lengths are drawn once and repeat in each loop; the hop draws afresh, while
    // the star is at scale 0 and the jump cannot be seen.
    return Tweens::NewSequence(this)
        .AppendInterval(chance.Range(0.0f, 0.5f))
        .Append(Tweens::Scale(star, 1.0f, 1))
        .AppendInterval(chance.Range(0.2f, 0.8f))
        .Append(Tweens::Scale(star, 0.0f, chance.Range(0.2f, 0.7f)))
        .AppendInterval(chance.Range(0.0f, 2.0f))
        .AppendCallback(hop)
        .SetLoops(Tween::kForever);
}

void BreathEffect::Configure(LayoutAttributes& attributes) {
    attributes.Read("big", big);
    attributes.Read("little", little);
    attributes.Read("during", during);
    attributes.Read("isAutoBreath", isAutoBreath);
}

void BreathEffect::OnStart() {
    if (isAutoBreath) Breath();
}

void BreathEffect::Breath(float delay) {
    // Ends a breath or a delay in progress, so a new call replaces the last one.
    Tweens::Kill(this);
    if (delay > 0) {
        Tweens::Delay(this, delay, [this] { Breath(); });
        return;
    }
    GetNode()->SetScale(little);
    Tweens::Value(this, little, big, during, [this](float scale) { GetNode()->SetScale(scale); })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void Rotate::Update() {
    // The speed is in degrees per update, not per second. The remainder keeps the angle within one
    // turn: 359 plus 2 becomes 1.
    GetNode()->SetRotation(std::fmod(GetNode()->Rotation() + speed, kFullTurn));
}
