/*
 * Fills the summary panel from one card, with its name, marks and figures.
 */
#include "rewards/recruit/ui/captain_summary.h"

#include "cards/card.h"
#include "cards/ui/card_look.h"
#include "shell/tools.h"
#include "ui/ui.h"

REGISTER_COMPONENT(CaptainSummary);

void CaptainSummary::Show(const Card& card) {
    nameText->SetText(card.GetName());
    CardLook::ShowMark(*quanlitySProp, CardLook::QualityMark(card.GetQulity()));
    CardLook::ShowMark(*contryProp, CardLook::Flag(card.GetContry()));
    CardLook::ShowMark(*cardTypeProp, CardLook::TypeMark(card.GetManagerType()));
    typeNameText->SetText(card.GetManagerTypeName());
    produceProp->SetText("x" + Tools::ToDisplayUnit(card.GetProduce()));
    // Power and health are rounded up before formatting, so 12.1 is shown from 13 and a small
    // fraction does not turn into zero.
    powerProp->SetText(Tools::ToDisplayUnit(std::ceil(card.GetPower())));
    hpProp->SetText(Tools::ToDisplayUnit(std::ceil(card.GetHp())));
}
