/*
 * Draws a captain as a looping skeleton or, without skeleton data, as a still picture.
 */
#include "cards/ui/card_figure.h"

#include "cards/card.h"
#include "cards/ui/card_look.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/draw/image.h"
#include "shell/res_mgr.h"

REGISTER_COMPONENT(CardFigure);

namespace {

constexpr const char* kIdleClip = "daiji";
constexpr const char* kCheerClip = "shengli";

}  // namespace

void CardFigure::ShowCard(const Card& card) {
    frameImg->SetSprite(CardLook::Frame(card.GetQulity()));
    CardLook::ShowMark(*qualityImg, CardLook::QualityMark(card.GetQulity()));
    const SkeletonData* figure = ResMgr::GetBattleSkeletonData(card.GetResPath());
    // Set even when null, so a reused figure does not keep the previous captain's skeleton data.
    skeleton->SetData(figure);
    if (figure) skeleton->Loop(kIdleClip);
    CardLook::ShowMark(*stillImg, figure ? nullptr : card.GetBigIconSprite());
}

void CardFigure::SetGrayState(bool isGray) {
    skeleton->SetGrey(isGray);
    stillImg->SetGrey(isGray);
}

void CardFigure::Cheer() {
    Particles::Spawn(GetNode(), "burst");
    // A cheer during a running cheer adds only the burst, and a skeleton without the clip keeps
    // its current animation.
    if (skeleton->HasClip(kCheerClip) && skeleton->CurrentClip() != kCheerClip) {
        skeleton->PlayThenLoop(kCheerClip, kIdleClip);
    }
}
