/*
 * Fills a talent's cell, either at once or after its icon has flickered and settled.
 */
#include "cards/talent/ui/talent_cell.h"

#include "cards/talent/ui/talent_icon_item.h"
#include "engine/text/text.h"

REGISTER_COMPONENT(TalentCell);

void TalentCell::Show(const CardTalentData& talent, bool isChosen) {
    iconItem->ResetTalentIconItem(talent);
    textName->SetText(talent.GetName());
    textValue->SetText(talent.GetBaseValueDesc());
    SetChosen(isChosen);
}

void TalentCell::Reveal(std::shared_ptr<CardTalentData> talent, float delayTime) {
    textName->SetText("");
    textValue->SetText("");
    SetChosen(false);
    // The tick is read when the icon settles, so one set during the flicker survives Show, which
    // would otherwise clear it.
    iconItem->SetResult(talent, delayTime,
                        [this, talent] { Show(*talent, chosenGo->IsActiveSelf()); });
}
