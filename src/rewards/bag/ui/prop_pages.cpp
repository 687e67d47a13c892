// Which page tells about which prop, and the pages that do nothing but tell.

#include "cards/cards_mgr.h"
#include "cards/equip/equip.h"
#include "cards/ui/card_show_item.h"
#include "rewards/bag/ui/bag_item.h"
#include "rewards/bag/ui/bag_item_info_dialog.h"
#include "rewards/ui/reward_item.h"
#include "shell/game.h"
#include "ui/ui.h"

/// A prop and its amount, with no offer to use it.
class PropInfoDialog : public PropDialog {
    void OnOpened() override { header->Show(bagProp); }
};
REGISTER_COMPONENT(PropInfoDialog);

/// A box whose contents are drawn when it is opened.
class BoxRandomPropInfoDialog : public PropInfoDialog {};
REGISTER_COMPONENT(BoxRandomPropInfoDialog);

/// A card and how many copies of it there are. Its data is the `RewardData`.
class CardRewardDialog : public UIPage {
public:
    void Refresh() override {
        const auto reward = Data<RewardData>();
        const auto card = Game::cardsMgr()->GetCardById(reward.param);
        if (!card) return;
        titleText->SetText(card->GetName());
        cardShowItem->Init(card);
        copies->UpdateItem(reward);
    }

private:
    Bound<Text> titleText{this, "titleText"};
    Bound<CardShowItem> cardShowItem{this, "cardShowItem"};
    Bound<RewardItem> copies{this, "copies"};
};
REGISTER_COMPONENT(CardRewardDialog);

namespace {

/// Null for the props that have no page.
UIPage* OpenPageOf(const std::shared_ptr<BagProp>& prop, bool isHideUse) {
    const PropType type = prop->Type();
    if (!isHideUse && type == PropType::CardShardSelectBox)
        return UIPage::ShowPage("ShardBoxDialog", prop);
    if (!isHideUse && type == PropType::SSCardShardSelectBox) {
        return UIPage::ShowPage("SSShardBoxDialog", prop);
    }
    if (type == PropType::CardSkin) return UIPage::ShowPage("SkinShowDialog", prop->GetCard());
    if (type == PropType::BoxRandomProp) return UIPage::ShowPage("BoxRandomPropInfoDialog", prop);
    if (prop->GetEquip()) return UIPage::ShowPage("EquipInfoDialog", prop->GetEquip());
    if (prop->GetGroupType() == PropGroupType::Buff) return nullptr;

    auto* dialog = UIPage::ShowPage<BagItemInfoDialog>(prop);
    if (isHideUse) dialog->HideUseGroup();
    return dialog;
}

}  // namespace

void BagProp::ShowInfoDialog(bool isHideUse, std::function<void()> onPageClosed) {
    if (UIPage* page = OpenPageOf(shared_from_this(), isHideUse)) {
        page->OnPageClosed = std::move(onPageClosed);
    }
}

void RewardData::ShowRewardPropInfo(std::function<void()> OnPageClosed) const {
    if (propType != PropType::Card) {
        return BagProp::Make(propType, propNum, param)
            ->ShowInfoDialog(true, std::move(OnPageClosed));
    }
    UIPage::ShowPage<CardRewardDialog>(*this)->OnPageClosed = std::move(OnPageClosed);
}
