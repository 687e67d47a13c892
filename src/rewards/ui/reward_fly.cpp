/*
 * Moves an icon from its start to its end as one tween sequence, then hides it and reports. The
 * kinds of flight differ in the numbers they put into a Flight, and Launch does the moving for
 * each. FlyGroupCount has to be set before FlyGroup, because it picks the shape of the burst. The
 * sound is shared by all fliers through one static flag.
 */
#include "rewards/ui/reward_fly.h"

#include "base/random.h"
#include "engine/animation/tween.h"
#include "engine/scene/scene.h"
#include "rewards/ui/prop_item.h"
#include "shell/audio_mgr.h"
#include "shell/sound_define.h"

REGISTER_COMPONENT(RewardFly);

namespace {

constexpr float kBurstRadius = 120;
constexpr float kSmallBurstRadius = 30;
constexpr float kDriftLength = 25;
// Longer than the spread of one group: at the widest, dashes begin 0.5 to 1 seconds after launch
// (wait 0 to 0.1, drift 0.1 to 0.3, hover 0.4 to 0.6), so icons launched together make one sound.
constexpr float kSoundGapSeconds = 0.6f;
constexpr float kCurrencyScale = 0.7f;

/// Appear at `offset` from the start, wait, drift outwards, hover, then dash to the target.
struct Flight {
    Vec2 offset;
    float wait = 0;
    float hover = 0;
    float dash = 0;
    bool shrinks = false;
};

float Between(float least, float most) {
    return Random::Cosmetic().Range(least, most);
}

Vec2 InsideCircle(float radius) {
    // The square root spreads the points evenly over the area: a draw of 0.25 gives half the
    // radius, and that inner circle holds a quarter of the area.
    return Vec2::FromAngle(Between(0, 360)) * (radius * std::sqrt(Between(0, 1)));
}

/// A lone icon pops up and to the right, clear of what it came from.
Vec2 UpAndRight(float reach) {
    return {Between(reach / 2, reach), Between(reach / 2, reach)};
}

void Launch(Node* node, Vec2 start, Vec2 end, const Flight& flight, RewardFly::Arrived arrived) {
    // Offsets are in canvas units and places in screen pixels: on a screen 1500 wide with a canvas
    // 750 wide, an offset of 120 becomes 240 pixels.
    const float pixelsPerUnit = Scene::ScreenSize().x / Scene::Canvas()->Size().x;
    const Vec2 burst = start + flight.offset * pixelsPerUnit;
    const Vec2 drifted = burst + flight.offset.Normalized() * (kDriftLength * pixelsPerUnit);
    node->SetWorldPosition(burst);

    const Sequence sequence = Tweens::NewSequence(node);
    sequence.AppendInterval(flight.wait)
        .Append(Tweens::MoveWorld(node, drifted, Between(0.1f, 0.3f)).SetEase(Ease::Linear))
        .AppendInterval(flight.hover)
        .AppendCallback(RewardFly::PlayFlySound)
        .Append(Tweens::MoveWorld(node, end, flight.dash).SetEase(Ease::Linear));
    // Join runs the shrinking alongside the step appended last, the dash, so it has to follow that
    // Append. Nothing here restores the halved scale: ShowIcon sets it anew, while a node given to
    // FlyTo stays small.
    if (flight.shrinks) sequence.Join(Tweens::Scale(node, node->Scale() / 2, flight.dash));
    sequence.OnComplete([node, arrived = std::move(arrived)] {
        // Hidden before the call, since the callback may release the icon for another flight.
        node->SetActive(false);
        if (arrived) arrived();
    });
}

/// What is counted in a bar rather than kept in the bag.
bool IsCurrency(PropType type) {
    return IsBetween(type, PropType::Coin, PropType::TalentPoint) || type == PropType::IsLandCoin ||
           IsBetween(type, PropType::PerSecondCoins, PropType::PerMinuteRum);
}

bool FliesWithoutTile(PropType type) {
    return IsCurrency(type) || type == PropType::TalentCoin ||
           type == PropType::EventCasinoLuckyStar ||
           IsBetween(type, PropType::NormalRecruitTicket, PropType::StipulateRecruitTicket);
}

}  // namespace

void RewardFly::ShowIcon(PropType propType, int param) {
    SetActive(true);
    GetNode()->SetScale(IsCurrency(propType) ? kCurrencyScale : 1);
    // InitPropItem decides on the tile by its own rule, so the flight's choice has to come after
    // it.
    propItem->InitPropItem(propType, param)->SetIsShowItemBg(!FliesWithoutTile(propType));
}

void RewardFly::FlyGroup(PropType propType, int param, Vec2 startPos, Vec2 endPos,
                         Arrived callback) {
    ShowIcon(propType, param);
    if (IsCurrency(propType)) return FlyToHomeTop(startPos, endPos, std::move(callback));
    FlyToHomeButtom(startPos, endPos, std::move(callback));
}

void RewardFly::FlyToBuilding(PropType propType, Vec2 startPos, Vec2 endPos, Arrived callback) {
    ShowIcon(propType, 0);
    // Any count above 1 makes the burst a circle instead of up and to the right.
    FlyGroupCount = 2;
    FlyToHomeButtom(startPos, endPos, std::move(callback));
}

void RewardFly::FlyToHomeTop(Vec2 startPos, Vec2 endPos, Arrived callback) {
    const Flight flight{.offset = InsideCircle(kBurstRadius),
                        .wait = Between(0, 0.1f),
                        .hover = Between(0.3f, 0.4f),
                        .dash = Between(0.5f, 0.7f)};
    Launch(GetNode(), startPos, endPos, flight, std::move(callback));
}

void RewardFly::FlyToHomeButtom(Vec2 startPos, Vec2 endPos, Arrived callback) {
    const Flight flight{
        .offset = FlyGroupCount > 1 ? InsideCircle(kBurstRadius) : UpAndRight(kBurstRadius),
        .wait = Between(0, 0.1f),
        .hover = Between(0.4f, 0.6f),
        .dash = Between(0.3f, 0.4f),
        .shrinks = true};
    Launch(GetNode(), startPos, endPos, flight, std::move(callback));
}

void RewardFly::FlyTo(Node* tran, Vec2 startPos, Vec2 endPos, int flyCount, Arrived callback,
                      float durationRate) {
    // There is no wait here, and a lone node starts 30 to 60 units up and to the right. The rate
    // stretches hover and dash, not the drift.
    const Flight flight{.offset = flyCount > 1 ? InsideCircle(kSmallBurstRadius)
                                               : UpAndRight(2 * kSmallBurstRadius),
                        .hover = Between(0.4f, 0.6f) * durationRate,
                        .dash = Between(0.3f, 0.4f) * durationRate,
                        .shrinks = true};
    Launch(tran, startPos, endPos, flight, std::move(callback));
}

void RewardFly::PlayFlySound() {
    // The first flier to get here takes the flag and sounds; the rest stay silent until the delay
    // gives it back.
    if (!std::exchange(isCanPlaySoundTag, false)) return;
    AudioMgr::PlaySound(SoundDefine::FlyRewardSound);
    Tweens::Delay(nullptr, kSoundGapSeconds, [] { isCanPlaySoundTag = true; });
}
