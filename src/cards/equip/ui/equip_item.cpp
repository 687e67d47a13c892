/*
 * Draws one equipment cell as a piece, an empty slot that can be filled, or an empty slot that
 * cannot. `SetEquip` settles the state, and `OnClicked` then opens the page that suits it. The
 * slot type comes from the piece if there is one, so an empty cell needs `SetEquipType` before
 * `SetEquip`.
 */
#include "cards/equip/ui/equip_item.h"

#include "cards/equip/equip.h"
#include "cards/equip/equip_workshop.h"
#include "cards/equip/ui/equip_select_dialog.h"
#include "cards/ui/card_look.h"
#include "cards/ui/star_level_item.h"
#include "shell/res_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(EquipItem);

namespace {

constexpr float kOutlineAlpha = 0.4f;

/// The faint picture that tells what an empty slot takes.
const Sprite* OutlineOf(EquipType slot) {
    // The pictures follow the slot numbers, which start at 1: slot 1 takes index 0, "weapon_3".
    // `None` has no picture and is answered before the index is formed.
    constexpr std::array kPictures{"weapon_3", "cloth_3", "ring_3", "necklace_3"};
    return slot == EquipType::None ? nullptr : ResMgr::GetEquipIcon(kPictures[int(slot) - 1]);
}

}  // namespace

void EquipItem::SetEquip(std::shared_ptr<Equip> shown, std::shared_ptr<Card> card) {
    equip = std::move(shown);
    ownerCard = std::move(card);
    if (equip) {
        equipType = equip->GetEquipType();
        levelText->SetText(CardLook::LevelText(equip->GetLevel()));
        starLevelItem->SetStarLevel(equip->GetStar());
    }
    const bool canFill = !equip && ownerCard && EquipWorkshop::CanEdit(*ownerCard);
    frameImg->SetSprite(CardLook::Frame(equip ? Quality(equip->GetQuanlity()) : Quality::None));
    iconImg->SetSprite(equip ? equip->GetIconSprite() : OutlineOf(equipType));
    iconImg->SetGrey(!equip);
    iconImg->SetAlpha(equip ? 1 : kOutlineAlpha);
    infoGo->SetActive(equip != nullptr);
    addGo->SetActive(canFill);
    redGo->SetActive(ownerCard && EquipWorkshop::HasBetterInBag(*ownerCard, equipType));
    // An empty slot on a card that cannot be edited takes no taps, which keeps `OnClicked` from
    // opening the selection for it.
    GetNode()->Get<Button>()->SetInteractable(equip || canFill);
}

void EquipItem::OnClicked() {
    if (equip) {
        UIPage::ShowPage("EquipInfoDialog", equip);
    } else if (ownerCard) {
        EquipSelectDialog::Show(ownerCard, equipType);
    }
}
