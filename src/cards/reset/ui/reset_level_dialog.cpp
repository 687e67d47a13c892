#include "cards/equip/equip.h"
#include "cards/equip/ui/equip_item.h"
#include "cards/reset/level_reset.h"
#include "cards/ui/card_dialog.h"
#include "cards/ui/card_show_item.h"
#include "rewards/prop_type.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"

/// Asks before a card's level is reset, and shows the rum and equipment that come back.
class ResetLevelDialog : public CardDialog {
    void OnOpened() override;
    void ShowEquips();
    HANDLER(OnResetClicked);

    Bound<CardShowItem> cardItem{this, "cardItem"};
    Bound<Text> returnRumText{this, "returnRumText"};
    Bound<Node> equipGo{this, "equipGo"};
    Bound<Node> noneEquipGo{this, "noneEquipGo"};
    Bound<Price> costDiamonText{this, "costDiamonText"};
    Bound<ScaleButton> resetBtn{this, "resetBtn"};
};
REGISTER_COMPONENT(ResetLevelDialog);

void ResetLevelDialog::OnOpened() {
    cardItem->InitWithInfo(card);
    returnRumText->SetText(Tools::ToDisplayUnit(LevelReset::Refund(*card)));
    costDiamonText->Show(PropType::Diamond, LevelReset::Price());
    resetBtn->SetInteractableWithGray(Game::user->IsDiamondEnough(LevelReset::Price()));
    // A tap on a piece leads to pages that upgrade it or take it off.
    events.On(*card, Card::Event::EquipChanged, this, &ResetLevelDialog::ShowEquips);
    ShowEquips();
}

void ResetLevelDialog::ShowEquips() {
    const EquipList equips = card->GetAllEquips();
    equipGo->SetActive(!equips.empty());
    noneEquipGo->SetActive(equips.empty());
    Layout::Fill<EquipItem>(*equipGo, equips);
}

void ResetLevelDialog::OnResetClicked() {
    const RewardData rum(PropType::Rum, LevelReset::Refund(*card));
    const EquipList equips = card->GetAllEquips();
    events.Clear();  // The pieces fly from where they are shown now.
    if (!LevelReset::Buy(*card)) return;

    RewardFlyMgr::FlyReward(rum, *returnRumText->GetNode());
    for (int i = 0; i < std::ssize(equips); ++i) {
        RewardFlyMgr::FlyReward(RewardData(PropType::Equip, 1, equips[i]->GetId()),
                                *equipGo->Child(i));
    }
    Close();
}
