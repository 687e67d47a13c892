/*
 * Lets the player change the piece in one slot of a card. The page's data is the card alone, so
 * `Show` puts the slot into the static `equipType` before it opens the page. `OnOpened` subscribes
 * to the card's equipment and draws the page for the first time. The click handlers only change
 * the card; its `EquipChanged` event brings `UpdateInfo` back to redraw the worn piece and the
 * list.
 */
#include "cards/equip/ui/equip_select_dialog.h"

#include "cards/equip/equip.h"
#include "cards/equip/equip_workshop.h"
#include "cards/equip/ui/equip_item.h"
#include "cards/ui/card_look.h"
#include "rewards/bag/bag_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/ui.h"

/// One piece with its name, level and rating, and a button to put it on or take it off.
class EquipSelectItem : public Component {
public:
    void SetEquip(const std::shared_ptr<Equip>& equip) {
        equipItem->SetEquip(equip);
        nameText->SetText(equip->GetName());
        ratingText->SetText(Tools::ToDisplayUnit(equip->GetEquipPower()));
        levelText->SetText(fmt::format("<color=#31F10Aff>{}/</color>{}",
                                       CardLook::LevelText(equip->GetLevel()),
                                       equip->GetMaxLevel()));
    }

    // Public because the row gives it no action of its own; the dialog sets one for each row it
    // fills.
    Bound<Button> button{this, "action"};

private:
    Bound<EquipItem> equipItem{this, "piece"};
    Bound<Text> nameText{this, "nameText"};
    Bound<Text> ratingText{this, "ratingText"};
    Bound<Text> levelText{this, "levelText"};
};
REGISTER_COMPONENT(EquipSelectItem);
REGISTER_COMPONENT(EquipSelectDialog);

void EquipSelectDialog::Show(std::shared_ptr<Card> card, EquipType slot) {
    equipType = slot;
    ShowPage<EquipSelectDialog>(std::move(card));
}

void EquipSelectDialog::OnOpened() {
    events.On(*card, Card::Event::EquipChanged, this, &EquipSelectDialog::UpdateInfo);
    UpdateInfo();
    list->ScrollToStart();
}

void EquipSelectDialog::UpdateInfo() {
    const auto worn = card->GetEquip(equipType);
    wornRow->SetActive(worn != nullptr);
    if (worn) wornRow->SetEquip(worn);
    emptyRow->SetActive(!worn);
    // The slot type goes first, as a null piece brings none. Without a card the cell only shows
    // the outline and takes no taps.
    emptySlot->SetEquipType(equipType);
    emptySlot->SetEquip(nullptr);

    BagPropList entries = Game::bagMgr->GetEquips(equipType, card->GetManagerType());
    // Highest star first, then highest level: star 4 at level 1 stands before star 3 at level 20.
    // Equal pieces keep the bag's order.
    std::ranges::stable_sort(entries, std::greater{}, [](const auto& entry) {
        return std::pair(entry->GetEquip()->GetStar(), entry->GetEquip()->GetLevel());
    });
    list->Fill<EquipSelectItem>(entries, [this](auto& row, const auto& entry, int index) {
        row.GetNode()->SetName(fmt::format("item_{}", index));
        row.SetEquip(entry->GetEquip());
        // The action keeps its own copy of the entry, since the list being filled from is local to
        // this call.
        row.button->onClick.Set(this, [this, entry] { OnEquipClicked(entry); });
    });
}

void EquipSelectDialog::OnEquipClicked(const std::shared_ptr<BagProp>& entry) {
    const auto worn = card->GetEquip(equipType);
    if (!worn) return EquipWorkshop::PutOn(*card, entry);
    // A bag entry's parameter is the piece's id. As `PutOn` trades the levels, swapping two pieces
    // of one id would gain nothing.
    if (worn->GetId() == entry->Param()) return;
    // The callback holds the card and the entry themselves, so a yes still dresses the card that
    // was asked about, whatever the dialog shows by then.
    ConfirmDialog::Show(Localization::Get("EquipSelectDialog_tip"),
                        [card = card, entry](bool isOk) {
                            if (isOk) EquipWorkshop::PutOn(*card, entry);
                        });
}

void EquipSelectDialog::OnUnEquipClicked() {
    card->ReturnEquipToBag(equipType);
}
