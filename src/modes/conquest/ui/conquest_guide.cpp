#include "modes/conquest/ui/conquest_guide.h"

#include "config/localization.h"
#include "engine/animation/tween.h"
#include "engine/text/text.h"
#include "modes/conquest/ui/conquest_scene.h"

namespace conquest {

REGISTER_COMPONENT(ConquestGuide);

namespace {

// Where the hands go, as marks of the guided levels' maps (see `HandAt`). On the first level the
// player's castle takes the neutral castle beside it, then sends with it to the one beyond; on the
// second the player raises the castle in the corner and sends from it.
constexpr Vec2 kFirstOwn{276, -104};
constexpr Vec2 kFirstNeutral{-104, 27};
constexpr Vec2 kFirstBeyond{147, 207};
constexpr Vec2 kSecondRaised{252, -212};
constexpr Vec2 kSecondTarget{73, 27};

/// Where a level's tips stand, from the field's middle: the first, which has a button, and the two
/// after it. Each stands where its level's map leaves room, clear of every castle and of the hand's
/// way, since only the first level's first tip stops the clock: at the foot of the first level,
/// left of its castle, and at the top of the second.
struct TipPlaces {
    Vec2 first;
    Vec2 others;
};
constexpr TipPlaces kFirstTips{{-140, -390}, {-140, -430}};
constexpr TipPlaces kSecondTips{{0, 280}, {0, 330}};

/// The first level pauses for its first hint a moment after it starts, once the field stands.
constexpr float kFirstHintDelay = 0.1f;
/// A hand slides from castle to castle in this many seconds, and rests this long at the end.
constexpr float kSlideSeconds = 2;
constexpr float kRestSeconds = 0.1f;

}  // namespace

void ConquestGuide::Start(GameMgr& scene, int level, bool isWonBefore) {
    game = &scene;
    guideLevel = 0;
    isShowGuide = false;
    if (level > 2 || isWonBefore) return;
    guideLevel = level;
    isShowGuide = true;
    GetNode()->SetActive(true);
    const bool isFirst = level == 1;
    step1Text->SetText(Localization::Get(isFirst ? "Occupy_guide_1" : "Occupy_guide2_1"));
    step2Text->SetText(Localization::Get(isFirst ? "Occupy_guide_2" : "Occupy_guide2_2"));
    step3Text->SetText(Localization::Get(isFirst ? "Occupy_guide_3" : "Occupy_guide2_3"));
    for (Node* step : {step1Go.Get(), step2Go.Get(), step3Go.Get()}) step->SetActive(false);
    const TipPlaces& tips = isFirst ? kFirstTips : kSecondTips;
    step1Go->SetAnchoredPosition(tips.first);
    step2Tip->SetAnchoredPosition(tips.others);
    step3Tip->SetAnchoredPosition(tips.others);
    if (isFirst) {
        Tweens::Delay(scene.LevelRun(), kFirstHintDelay, [this] {
            game->PausePlay();
            ShowStep(1);
        });
    } else {
        ShowStep(1);
    }
}

void ConquestGuide::Close() {
    guideLevel = 0;
    isShowGuide = false;
    GetNode()->SetActive(false);
}

// The first level's castles stand at one and a half times the hands' marks, lowered by 80; the
// second's at 1.2 times.
Vec2 ConquestGuide::HandAt(Vec2 mark) const {
    return guideLevel == 1 ? mark * 1.5f + Vec2{0, -80} : mark * 1.2f;
}

void ConquestGuide::ShowStep(int step) {
    Node* steps[] = {step1Go.Get(), step2Go.Get(), step3Go.Get()};
    steps[step - 1]->SetActive(true);
    Node* hand = step == 2 ? step2HandTf.Get() : step == 3 ? step3HandTf.Get() : nullptr;
    if (!hand) return;
    Tweens::Kill(hand);
    hand->SetRotation(0);
    hand->SetScale(1);
    auto sequence = Tweens::NewSequence(hand);
    if (guideLevel == 2 && step == 2) {
        // A double tap on the castle to raise.
        hand->SetAnchoredPosition(HandAt(kSecondRaised));
        sequence.Append(Tweens::Scale(hand, 0.8f, 0.1f))
            .Append(Tweens::Scale(hand, 1, 0.1f))
            .AppendInterval(0.2f)
            .Append(Tweens::Scale(hand, 0.8f, 0.1f))
            .Append(Tweens::Scale(hand, 1, 0.1f))
            .AppendInterval(2);
    } else if (guideLevel == 2) {
        hand->SetAnchoredPosition(HandAt(kSecondRaised));
        sequence.Append(Tweens::MoveAnchored(hand, HandAt(kSecondTarget), kSlideSeconds))
            .AppendInterval(kRestSeconds)
            .AppendCallback([this, hand] { hand->SetAnchoredPosition(HandAt(kSecondRaised)); })
            .AppendInterval(kRestSeconds);
    } else if (step == 2) {
        hand->SetAnchoredPosition(HandAt(kFirstOwn));
        sequence.Append(Tweens::MoveAnchored(hand, HandAt(kFirstNeutral), kSlideSeconds))
            .AppendInterval(kRestSeconds)
            .AppendCallback([this, hand] { hand->SetAnchoredPosition(HandAt(kFirstOwn)); })
            .AppendInterval(kRestSeconds);
    } else {
        // Over the two castles, then on to the third.
        hand->SetAnchoredPosition(HandAt(kFirstOwn));
        hand->SetRotation(-23);
        sequence.Append(Tweens::MoveAnchored(hand, HandAt(kFirstNeutral), kSlideSeconds))
            .Append(Tweens::Rotate(hand, -132, 0.1f))
            .Append(Tweens::MoveAnchored(hand, HandAt(kFirstBeyond), kSlideSeconds))
            .AppendInterval(kRestSeconds)
            .AppendCallback([this, hand] {
                hand->SetAnchoredPosition(HandAt(kFirstOwn));
                hand->SetRotation(-23);
            });
    }
    sequence.SetLoops(-1);
}

void ConquestGuide::StopHand(Node& step, Node& hand) {
    step.SetActive(false);
    Tweens::Kill(&hand);
}

void ConquestGuide::OnGuideOkClicked() {
    step1Go->SetActive(false);
    game->ResumePlay();
    ShowStep(2);
}

void ConquestGuide::OnUpgradeStarted() {
    if (guideLevel == 2 && step2Go->IsActiveSelf()) step2Go->SetActive(false);
}

void ConquestGuide::OnUpgradeFinished() {
    if (guideLevel == 2 && isShowGuide) {
        ShowStep(3);
        isShowGuide = false;
    }
}

void ConquestGuide::OnTanksSent(const std::vector<int>& senders) {
    if (guideLevel == 1) {
        if (step2Go->IsActiveSelf()) StopHand(*step2Go, *step2HandTf);
        if (senders.size() == 2 && step3Go->IsActiveSelf()) StopHand(*step3Go, *step3HandTf);
    } else if (guideLevel == 2 && step3Go->IsActiveSelf()) {
        StopHand(*step3Go, *step3HandTf);
    }
}

void ConquestGuide::OnOwnerChanged(OwnState from, OwnState to) {
    if (guideLevel == 1 && isShowGuide && from == OwnState::None && to == OwnState::Our) {
        ShowStep(3);
    }
}

}  // namespace conquest
