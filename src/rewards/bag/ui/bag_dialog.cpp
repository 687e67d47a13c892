/*
 * Shows a sorted copy of the bag's entries and keeps it in step through the bag's events.
 * Refresh() chooses the bag, subscribes, sorts, and notes which dots are news before it fills the
 * grid. From then on a change of tab, an added prop or a removed one just filters `ownedItems`
 * again. The cells follow changes of count on their own.
 */
#include "rewards/bag/ui/bag_dialog.h"

#include "cards/equip/equip.h"
#include "events/event_mgr.h"
#include "profile/rating/rating_mgr.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/ui/bag_item.h"
#include "shell/game.h"
#include "ui/guide/guide_arrow.h"
#include "ui/ui.h"

REGISTER_COMPONENT(BagDialog);

namespace {

/// By group; within one, the strongest equipment first and all else by type.
auto ShelfOrder(const std::shared_ptr<BagProp>& prop) {
    // The power is negated so that the strongest comes first, and cut to a whole number: 1200.7
    // and 1200.2 tie. The stable sort leaves such ties, if the type is the same too, in the order
    // of the bag.
    const auto& equip = prop->GetEquip();
    return std::tuple(prop->GetGroupType(), equip ? -std::trunc(equip->GetEquipPower()) : 0,
                      prop->Type());
}

}  // namespace

void BagDialog::Refresh() {
    bagMgr = Game::IsEventStage() ? &*Game::eventMgr->GetBagMgr() : &*Game::bagMgr;
    // Refresh() can run again on the same page, so old subscriptions go first; otherwise each
    // event would be handled twice, or still come from the other bag.
    events.Clear();
    events.On(*bagMgr, BagMgr::Event::PropAdded, this, &BagDialog::OnPropAdded);
    events.On(*bagMgr, BagMgr::Event::PropRemoved, this, &BagDialog::OnPropRemoved);

    ownedItems = bagMgr->GetAllProps();
    std::ranges::stable_sort(ownedItems, {}, ShelfOrder);
    MarkAllSeen();
    buffTab->SetActive(std::ranges::count(ownedItems, PropGroupType::Buff, &BagProp::GetGroupType) >
                       0);
    // Selected silently, then handled by the direct call below, so the grid is filled even if this
    // tab was already the selected one.
    tabs->SelectWithoutNotify(static_cast<int>(PropGroupType::All));
    OnTabChanged(PropGroupType::All);
}

void BagDialog::Hide() {
    events.Clear();
    UIPage::Hide();
}

void BagDialog::MarkAllSeen() {
    news.clear();
    for (const auto& prop : ownedItems) {
        // Has to be asked before the prop is marked as seen, because that makes IsShowRed() false.
        if (prop->IsShowRed()) news.emplace(prop, prop->Count());
        prop->UnpdateRedPointShowCount();
    }
    bagMgr->SetRedPointCount(0);
}

void BagDialog::OnTabChanged(PropGroupType type) {
    curFilterValue = type;
    grid->ScrollToStart();
    FillGrid();
}

void BagDialog::FillGrid() {
    const auto isShown = [this](PropGroupType group) {
        return curFilterValue == PropGroupType::All || curFilterValue == group;
    };
    BagPropList shown = ownedItems;
    // Works on a copy, so the hidden props are still there for the next tab.
    std::erase_if(shown, [&](const auto& prop) { return !isShown(prop->GetGroupType()); });
    grid->Fill<BagItem>(shown, [this](BagItem& cell, const std::shared_ptr<BagProp>& prop) {
        cell.Init(prop);
        const auto seen = news.find(prop);
        // Must follow Init(), which sets the dot by IsShowRed() and would hide it again. If the
        // count has changed since it was noted, the cell's own judgement stands.
        if (seen != news.end() && seen->second == prop->Count()) cell.ShowDot();
    });
    equipBtnGo->SetActive(isShown(PropGroupType::Equip) && !GetAllEquips().empty());
}

void BagDialog::OnPropAdded(std::shared_ptr<BagProp> prop) {
    // Goes to the end of the list; the order of the shelf is restored by the next Refresh().
    ownedItems.push_back(std::move(prop));
    FillGrid();
}

void BagDialog::OnPropRemoved(std::shared_ptr<BagProp> prop) {
    // A prop that was not in the list leaves the grid untouched.
    if (std::erase(ownedItems, prop) > 0) FillGrid();
}

std::vector<std::shared_ptr<Equip>> BagDialog::GetAllEquips() const {
    std::vector<std::shared_ptr<Equip>> equips;
    for (const auto& prop : ownedItems) {
        if (prop->GetEquip()) equips.push_back(prop->GetEquip());
    }
    return equips;
}

void BagDialog::ShowGuideArrow(const std::string& guideType) {
    guideArrow->ShowGuide(guideType);
}

void BagDialog::OnSaltEquipClicked() {
    ShowPage("SaltEquipDialog", bagMgr->GetEquips(EquipType::None, ManagerType::None));
}

void BagDialog::OnCloseClicked() {
    Close();
    Game::ratingMgr->CheckShowRatingDialog();
}
