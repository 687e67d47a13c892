/*
 * Shows one row for each entry of a fixed table of battles and lets the player step through the
 * talent groups for it. A row keeps no index of its own: it reads the choice from the card's
 * talent manager, writes each step back there and redraws. The card's CheckAndSendToServer is
 * called when the dialog hides, not at each step.
 */
#include "cards/talent/card_talent_mgr.h"
#include "cards/ui/card_dialog.h"
#include "ui/coming_soon.h"
#include "ui/ui.h"

/// A kind of battle, and the side on which the card fights it.
struct TalentSetupData {
    BattleFunctionType funcType;
    // Tells apart rows of the same type: PvpBattle is listed once for each side, and each has its
    // own choice.
    bool attacker;
    const char* page;  ///< Where such battles start. Without that page there is nothing to choose.
};

/// Steps through the battle groups for one kind of battle.
class TalentSetupItem : public Component {
public:
    void Init(TalentSetupData battle, std::shared_ptr<CardTalentMgr> talents) {
        setupData = battle;
        talentMgr = std::move(talents);
        // One key serves three ends: it is built from type and side, names the row's node and
        // looks up its title.
        const std::string setupKey =
            CardTalentMgr::GetBattleSetupKey(battle.funcType, battle.attacker);
        GetNode()->SetName(setupKey);
        textName->SetText(Localization::Get(setupKey));
        UpdateShow();
    }

private:
    int GetCurSelectIndex() const {
        return talentMgr->GetBattleSetupIndex(setupData.funcType, setupData.attacker);
    }

    void UpdateShow() {
        const bool isOpen = HasPage(setupData.page);
        const int index = GetCurSelectIndex();
        const CardTalentGroupData* group = talentMgr->GetCardTalentGroupData(index);
        // The group's name needs both an existing page and a group at the stored index; if either
        // is lacking, the row reads as coming soon.
        textSelectDesc->SetText(isOpen && group ? group->GetName()
                                                : Localization::Get("common_comingSoon"));
        // Greys out the button that would leave the range from kFirstBattleGroup to kGroupCount -
        // 1, and both when the page is absent. ChangeIndex adds its step without a check, so it
        // relies on these limits.
        btnLeft->SetInteractableWithGray(isOpen && index > CardTalentMgr::kFirstBattleGroup);
        btnRight->SetInteractableWithGray(isOpen && index < CardTalentMgr::kGroupCount - 1);
    }

    HANDLER(ChangeIndex, int);

    Bound<Text> textName{this, "textName"};
    Bound<Text> textSelectDesc{this, "textSelectDesc"};
    Bound<ScaleButton> btnLeft{this, "previousGroupBtn"};
    Bound<ScaleButton> btnRight{this, "nextGroupBtn"};
    TalentSetupData setupData{};
    std::shared_ptr<CardTalentMgr> talentMgr;
};
REGISTER_COMPONENT(TalentSetupItem);

void TalentSetupItem::ChangeIndex(int step) {
    talentMgr->ChangeBattleSetupIndex(GetCurSelectIndex() + step, setupData.funcType,
                                      setupData.attacker);
    // Has to follow the change, since the name and both buttons are worked out from the index now
    // stored in the manager.
    UpdateShow();
}

/// Chooses which of its battle groups a card takes into each kind of battle.
class TalentSetupDialog : public CardDialog {
    static constexpr TalentSetupData kBattles[] = {
        {BattleFunctionType::StageBattle, false, "BattleListPage"},
        {BattleFunctionType::IslandBattle, false, "BattleIsLandPage"},
        {BattleFunctionType::PvpBattle, true, "PvPPage"},
        {BattleFunctionType::PvpBattle, false, "PvPPage"},
    };

    void OnOpened() override {
        Layout::Fill<TalentSetupItem>(*items, kBattles, [this](auto& row, TalentSetupData battle) {
            row.Init(battle, card->GetTalentMgr());
        });
    }

    void Hide() override {
        // One call covers the steps made in all rows. The check lets the dialog hide even when it
        // has no card.
        if (card) card->CheckAndSendToServer();
        CardDialog::Hide();
    }

    Bound<Node> items{this, "items"};
};
REGISTER_COMPONENT(TalentSetupDialog);
