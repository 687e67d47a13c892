/*
 * Runs a sheep as a chain of random actions: walking, grazing or standing, each of which calls
 * `RandomAction` when it is done. Taps work beside the chain, moving `curScaleIndex` up the table
 * of sizes. The last size sets `isBomb`, which ends the chain, and the node is destroyed after the
 * final clip.
 */
#include "map/objects/map_object_sheep.h"

#include "base/random.h"
#include "engine/layout/layout.h"
#include "engine/scene/time.h"

REGISTER_COMPONENT(MapObjectSheep);

namespace {

constexpr float kSizeSteps[] = {1, 1.05f, 1.1f, 1.15f, 1.2f, 1.25f, 1.3f, 1.4f};
constexpr int kLastSizeStep = std::size(kSizeSteps) - 1;
constexpr float kPuffOvershoot = 0.2f;
constexpr float kPuffSeconds = 0.2f;

constexpr int kWalkWeight = 30;
constexpr int kGrazeWeight = 30;
constexpr int kStandWeight = 10;
constexpr Vec2 kPasture{1.5f, 0.3f};
constexpr float kSheepSpeed = 0.15f;

int OneToThree() {
    return Random::Cosmetic().Range(1, 4);
}

/// From -1 to 1, and mostly near the middle: the x of a point in the unit circle.
float Stray() {
    RandomStream& chance = Random::Cosmetic();
    // The square root spreads the points evenly over the circle; a plain draw would crowd them
    // round the centre.
    const float radius = std::sqrt(chance.Value());
    return Vec2::FromAngle(chance.Range(0.0f, 360.0f)).x * radius;
}

}  // namespace

void MapObjectSheep::Init() {
    initPos = GetNode()->WorldPosition();
    curScaleIndex = OneToThree() - 1;
    GetNode()->SetScale(kSizeSteps[curScaleIndex]);
    // The sheep is drawn looking left.
    moveTween.onTurn = [this](Vec2 next) {
        skeletonAnimation->SetFlipX(next.x >= GetNode()->WorldPosition().x);
    };
    // Comes last because the first action may be a walk, which needs `initPos` and `onTurn`.
    RandomAction();
}

void MapObjectSheep::Update() {
    moveTween.Step(Time::Delta());
}

void MapObjectSheep::RandomAction() {
    if (isBomb) return;
    // Of 70 rolls, 0 to 29 walk, 30 to 59 graze and 60 to 69 stand.
    const int roll = Random::Cosmetic().Range(0, kWalkWeight + kGrazeWeight + kStandWeight);
    if (roll < kWalkWeight) return ActionMove();
    roll < kWalkWeight + kGrazeWeight ? ActionEat() : ActionNormal();
}

void MapObjectSheep::ActionMove() {
    skeletonAnimation->Loop("zou");
    std::vector<Vec2> points(OneToThree());
    // Measured from the first position, not the present one, so that many walks don't add up to a
    // long way: at most 1.5 units sideways and 0.3 up or down.
    for (Vec2& point : points) point = initPos + kPasture * Vec2{Stray(), Stray()};
    moveTween.Start(GetNode(), std::move(points), kSheepSpeed, [this] { RandomAction(); });
}

void MapObjectSheep::ActionEat() {
    // The count is shared so that it outlives this call and any copy of the callback counts down
    // the same number.
    const auto mouthfuls = std::make_shared<int>(OneToThree());
    skeletonAnimation->Loop("chicao", [this, mouthfuls] {
        if (--*mouthfuls == 0) RandomAction();
    });
}

void MapObjectSheep::ActionNormal() {
    skeletonAnimation->Loop("daiji");
    Tweens::Delay(this, 0.15f + Random::Cosmetic().Value(), [this] { RandomAction(); });
}

void MapObjectSheep::ScaleToMax() {
    // A sheep that begins at step 0 bursts on the seventh tap, one that begins at step 2 on the
    // fifth. Taps during the burst end here.
    if (++curScaleIndex > kLastSizeStep) return;
    Node* figure = skeletonAnimation->GetNode();
    const float size = kSizeSteps[curScaleIndex];
    scaleTween.Kill();
    scaleTween = Tweens::NewSequence(this)
                     .Append(Tweens::Scale(figure, size + kPuffOvershoot, kPuffSeconds))
                     .Append(Tweens::Scale(figure, size, kPuffSeconds));
    if (curScaleIndex == kLastSizeStep) ActionBomb();
}

void MapObjectSheep::ActionBomb() {
    moveTween.Stop();
    // A standing sheep's delay may still be pending; without the flag it would start another
    // action over the burst.
    isBomb = true;
    skeletonAnimation->Play("baozha", [this] { GetNode()->Destroy(); });
}
