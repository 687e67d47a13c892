/*
 * Draws a talent as its icon on a quality frame and adds two animations to that. One sends off a
 * copy that removes itself when done. The other flickers through random talents and ends on a
 * given result, then calls back. The flicker belongs to the component, so a new result, a direct
 * reset or disabling the component ends it.
 */
#include "cards/talent/ui/talent_icon_item.h"

#include "cards/talent/card_talent_mgr.h"
#include "cards/ui/card_look.h"
#include "engine/animation/tween.h"
#include "engine/draw/image.h"

REGISTER_COMPONENT(TalentIconItem);
REGISTER_COMPONENT(RandomTalentIconItem);

namespace {

constexpr int kFlickers = 14;
constexpr float kFlickerSeconds = 0.08f;

constexpr float kFlipSeconds = 0.2f;
constexpr float kHoverSeconds = 0.3f;
constexpr float kRise = 200;
constexpr float kRiseSeconds = 0.8f;

}  // namespace

void TalentIconItem::Init(const CardTalentData& talent) {
    frameImg->SetSprite(CardLook::Frame(talent.GetQuality()));
    imgIcon->SetSprite(talent.GetIcon());
}

void TalentIconItem::ShowFlyEffect() {
    Node* copy = GetNode()->CloneLook(GetNode()->Parent());
    const Sequence flight = Tweens::NewSequence(copy);
    // Four flips of 0.2 s take 0.8 s, as long as the rise inserted at time 0. With the 0.3 s hover
    // and the 0.2 s shrink the copy lives for 1.3 s.
    for (float width : {0, 1, 0, 1}) flight.Append(Tweens::ScaleX(copy, width, kFlipSeconds));
    flight.AppendInterval(kHoverSeconds)
        .Append(Tweens::Scale(copy, 0, kFlipSeconds))
        .Insert(0, Tweens::MoveY(copy, copy->LocalPosition().y + kRise, kRiseSeconds))
        .OnComplete([copy] { copy->Destroy(); });
}

void RandomTalentIconItem::SetResult(std::shared_ptr<CardTalentData> result, float delayTime,
                                     std::function<void()> EffectFinisheCall) {
    const auto flicker = [this] { Init(*CardTalentMgr::GetRandomCardTalentData()); };
    Tweens::Kill(this);
    flicker();
    const Sequence spin = Tweens::NewSequence(this).AppendInterval(delayTime);
    // After the delay, 14 changes of 0.08 s each make about 1.12 s of flicker before the result
    // appears.
    for (int i = 0; i < kFlickers; ++i)
        spin.AppendCallback(flicker).AppendInterval(kFlickerSeconds);
    spin.OnComplete([this, result, EffectFinisheCall] {
        Init(*result);
        EffectFinisheCall();
    });
}

void RandomTalentIconItem::ResetTalentIconItem(const CardTalentData& talent) {
    Tweens::Kill(this);
    Init(talent);
}

void RandomTalentIconItem::OnDisable() {
    Tweens::Kill(this);
}
