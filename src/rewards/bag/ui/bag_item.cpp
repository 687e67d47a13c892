/*
 * Keeps one cell in step with one prop. Init() binds the prop and its events, and ShowCount()
 * redraws the text, its colour and the dot at each change. PropHeader wraps such a cell with the
 * rank and description for the dialogs.
 */
#include "rewards/bag/ui/bag_item.h"

#include "cards/equip/equip.h"
#include "cards/ui/card_look.h"
#include "rewards/ui/prop_item.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/tools.h"
#include "ui/ui.h"

REGISTER_COMPONENT(BagItem);
REGISTER_COMPONENT(PropHeader);

void BagItem::Init(std::shared_ptr<BagProp> prop, int unit) {
    bagProp = std::move(prop);
    countUnit = unit;
    GetNode()->SetName(fmt::format("prop{}", static_cast<int>(bagProp->Type())));
    propItem->InitPropItem(bagProp->Type(), bagProp->Param());
    // The grid reuses its cells, so the subscriptions to the previous prop have to go before new
    // ones are made.
    events.Clear();
    events.On(*bagProp, BagProp::Event::CountChange, this, &BagItem::ShowCount);
    if (const auto& equip = bagProp->GetEquip()) {
        // A piece shows its level instead of a count, so its own event has to redraw the cell as
        // well.
        events.On(*equip, Equip::Event::LevelChange, this, &BagItem::ShowCount);
    }
    ShowCount();
}

void BagItem::ShowCount() {
    const auto& equip = bagProp->GetEquip();
    const std::string amount = Tools::ToDisplayUnit(bagProp->Count());
    countProp->SetText(equip           ? CardLook::LevelText(equip->GetLevel())
                       : countUnit > 0 ? fmt::format("{}/{}", amount, countUnit)
                                       : amount);
    // With a unit of 30, a count of 20 reads "20/30" in coral. Without one the unit is 0, and a
    // count of 0 or more stays white.
    countProp->SetColor(bagProp->Count() < countUnit ? Theme::GetColor("coral") : Color::White());
    // A cell that only illustrates a dialog has no news to tell.
    redGo->SetActive(GetNode()->IsTouchable() && bagProp->IsShowRed());
}

void BagItem::OnClicked() {
    bagProp->ShowInfoDialog(false);
}

void PropHeader::Show(const std::shared_ptr<BagProp>& prop, int unit) {
    bagItem->Init(prop, unit);
    const int quality = PropLook::Of(prop->Type(), prop->Param()).quality;
    quanlityProp->SetText(Localization::Get(fmt::format("cardQuality{}", quality)));
    desText->SetText(prop->GetDescription());
}

// Gives the dialogs the place of the cell, which they pass to Present() along with the outcome.
Vec2 PropHeader::CellPlace() const {
    return RewardFlyMgr::PlaceOf(*bagItem->GetNode());
}
