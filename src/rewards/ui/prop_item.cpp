/*
 * Draws a prop in layers over a tile and answers for it afterwards. InitPropItem looks the prop
 * up, keeps its type, parameter and look, and sets the layers anew, so callers adjust light and
 * tile after it. The info dialog and the flight work from those kept values and from the amount,
 * which comes separately through SetPropNum.
 */
#include "rewards/ui/prop_item.h"

#include "base/clock.h"
#include "cards/ui/card_detail_dialog.h"
#include "cards/ui/card_look.h"
#include "cards/ui/star_level_item.h"
#include "profile/avatar/ui/avatar_frame_item.h"
#include "rewards/bag/bag_prop.h"
#include "rewards/reward_manager.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "ui/effects/looping.h"
#include "ui/ui.h"

REGISTER_COMPONENT(PropItem);

namespace {

/// Without its tile, an icon takes up the tile's room.
constexpr float kBareIconScale = 1.25f;

}  // namespace

void PropItem::Configure(LayoutAttributes& attributes) {
    attributes.Read("hideBgTag", hideBgTag);
}

void PropItem::LateUpdate() {
    // Fits the content to the node's width: a node 90 wide around content 180 wide scales it by
    // 0.5. The content must have a width.
    contentTf->SetScale(GetNode()->Size().x / contentTf->Size().x);
}

PropItem* PropItem::InitPropItem(PropType type, int typeParam) {
    propType = type;
    param = typeParam;
    look = PropLook::Of(type, param);

    bgImg->SetSprite(CardLook::Frame(Quality{look.quality}));
    // Icon and portrait are two images, of which one gets the look's sprite and the other null.
    CardLook::ShowMark(*iconImg, look.isPortrait ? nullptr : look.icon);
    CardLook::ShowMark(*portraitImg, look.isPortrait ? look.icon : nullptr);
    CardLook::ShowMark(*contryProp, CardLook::Flag(look.contry));
    CardLook::ShowMark(*typeProp, CardLook::TypeMark(look.managerType));
    avatarFrameItem->SetActive(type == PropType::AvatarFrame);
    if (type == PropType::AvatarFrame) {
        // The frame is drawn by its own item, so the icon set up above is put away.
        iconImg->SetActive(false);
        avatarFrameItem->SetAvatarFrame(std::to_string(param));
    }
    cardShard->SetActive(IsShardOfOneCard(type));
    // Props that pay for different lengths of time share their pictures.
    const int hours = RewardManager::GetHourRewardMultiple(type) / Clock::kHour;
    // Whole hours only: a prop worth 90 minutes shows 1, and one worth less than an hour shows no
    // text.
    hoursText->SetText(hours > 0 ? Localization::Format("PropItem_hours", hours) : "");
    starLevelItem->SetActive(look.stars > 0);
    if (look.stars > 0) starLevelItem->SetStarLevel(look.stars);
    SetLightShow(false);
    SetIsShowItemBg(!hideBgTag || look.NeedsTile());
    return this;
}

void PropItem::SetIsShowItemBg(bool isShown) {
    bgImg->SetActive(isShown);
    iconImg->GetNode()->SetScale(isShown ? 1 : kBareIconScale);
}

void PropItem::SetLightRotation(bool isTurning) {
    // Turning the rotation on shows the light too; turning it off leaves the light's visibility
    // alone.
    if (isTurning) SetLightShow(true);
    lightGo->Get<Rotate>()->SetEnabled(isTurning);
}

Image* PropItem::GetImageIcon() const {
    return look.isPortrait ? portraitImg.Get() : iconImg.Get();
}

const Sprite* PropItem::GetIcon() const {
    return GetImageIcon()->GetSprite();
}

void PropItem::ResetIcon(const Sprite* sprite) {
    CardLook::ShowMark(*GetImageIcon(), sprite);
}

void PropItem::OnClicked() {
    ShowPropInfoDialog();
}

void PropItem::ShowPropInfoDialog() const {
    if (propType == PropType::None) return;
    if (propType == PropType::Card) return CardDetailDialog::ShowFullLevelCardDetailById(param);
    BagProp::Make(propType, propNum.ToDouble(), param)->ShowInfoDialog(true);
}

void PropItem::ShowFlyEffect() const {
    ShowFlyEffect(RewardFlyMgr::PlaceOf(*GetNode()));
}

void PropItem::ShowFlyEffect(Vec2 screenPosition) const {
    RewardFlyMgr::FlyReward(RewardData(propType, propNum, param), screenPosition);
}
