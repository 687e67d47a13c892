/*
 * Shows which captain would move between which two buildings, and on confirmation runs the action
 * the opener supplied.
 */
#include "islands/building/ui/building_prompt_dialog.h"

#include "cards/ui/card_item.h"
#include "islands/building/building.h"
#include "ui/ui.h"

REGISTER_COMPONENT(BuildingPromptDialog);

void BuildingPromptDialog::Refresh() {
    const Move move = Data<Move>();
    if (!move.card) return Close();
    cardItem->InitCard(move.card);
    imgIcon1->SetSprite(move.from->GetBuildingIcon());
    textName1->SetText(move.from->GetName());
    imgIcon2->SetSprite(move.to->GetBuildingIcon());
    textName2->SetText(move.to->GetName());
}

void BuildingPromptDialog::OnConfirmClicked() {
    // Copied out before Close, so the callback does not depend on the page's data.
    const Move move = Data<Move>();
    Close();
    if (move.onConfirmed) move.onConfirmed();
}
