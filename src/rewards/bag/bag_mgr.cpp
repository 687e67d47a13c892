/*
 * Keeps the player's props in memory and in step with the saved list. Each saved record is shared
 * with one BagProp, which Index files as equipment, as a prop with an entry per param, or as the
 * single entry of its type. Lookups go through Find, and AddBagProp either raises an entry found
 * there or creates one. Events report arrivals, removals and changes of the red point count.
 */
#include "rewards/bag/bag_mgr.h"

#include "cards/equip/equip.h"
#include "cards/global.h"
#include "shell/game.h"
#include "shell/user.h"

namespace {

bool HasEntryPerCard(PropType type) {
    return Global::IsMultipleType(static_cast<int>(type));
}

}  // namespace

void BagMgr::Init(std::vector<std::shared_ptr<BagPropVo>>& list) {
    bagPropVos = &list;
    // Two records of one prop would hide each other, so the later is folded into the earlier.
    for (const auto& record : std::exchange(list, {})) {
        if (const auto twin = Find(record->type, record->param)) {
            twin->Vo()->count += record->count;
        } else {
            redPointCount += Index(record)->IsShowRed();
        }
    }
}

std::shared_ptr<BagProp> BagMgr::Find(PropType type, int param) const {
    // Equipment is filed in neither of the maps read here, so it is never matched and each piece
    // keeps its own entry.
    if (!HasEntryPerCard(type)) return singleProps.Get(type);
    for (const auto& prop : ownedMultipleProps.Get(type)) {
        if (prop->Param() == param) return prop;
    }
    return nullptr;
}

std::shared_ptr<BagProp> BagMgr::Index(std::shared_ptr<BagPropVo> record) {
    if (bagPropVos) bagPropVos->push_back(record);
    const auto prop = std::make_shared<BagProp>(record, this);
    // Tested first, so equipment lands in its own list whatever HasEntryPerCard says about its
    // type.
    if (record->type == PropType::Equip) {
        equipsProps.push_back(prop);
    } else if (HasEntryPerCard(record->type)) {
        ownedMultipleProps[record->type].push_back(prop);
    } else {
        singleProps[record->type] = prop;
    }
    return prop;
}

std::shared_ptr<BagProp> BagMgr::AddBagProp(PropType type, double count, int param) {
    std::shared_ptr<BagProp> prop = Find(type, param);
    if (prop) {
        prop->SetCount(prop->Count() + count);
    } else {
        prop = Index(std::make_shared<BagPropVo>(type, count, param));
        SetRedPointCount(redPointCount + prop->IsShowRed());
    }
    // The sum equals the amount added only if there was nothing before: 0 + 5 reports an arrival,
    // 3 + 5 does not. A zero amount, as the getters below use, creates an entry silently.
    if (count > 0 && prop->Count() == count) Emit(Event::PropAdded, prop);
    Game::user->MarkDataDirty();
    return prop;
}

void BagMgr::RemoveBagProp(std::shared_ptr<BagProp> bagProp) {
    // Only equipment leaves the lists; other props keep their entry and are just announced. The
    // pointer is taken by value, so the prop is still alive for the event after both lists have
    // dropped it.
    if (bagProp->Type() == PropType::Equip) {
        if (bagPropVos) std::erase(*bagPropVos, bagProp->Vo());
        std::erase(equipsProps, bagProp);
    }
    Emit(Event::PropRemoved, bagProp);
}

std::shared_ptr<BagProp> BagMgr::GetSinglePropByType(PropType type) {
    return GetMultiplePropByTypeParam(type, 0);
}

std::shared_ptr<BagProp> BagMgr::GetMultiplePropByTypeParam(PropType type, int param) {
    const auto prop = Find(type, param);
    // A prop the player never had gets an entry of count 0, so callers receive an object and not
    // null, but a mere lookup can add to the save.
    return prop ? prop : AddBagProp(type, 0, param);
}

BagPropList BagMgr::GetAllProps() const {
    BagPropList props = equipsProps;
    const auto addHeld = [&](const BagPropList& entries) {
        // Leaves out the entries of count 0 that lookups create; equipment is taken as it is.
        std::ranges::copy_if(entries, std::back_inserter(props),
                             [](const auto& prop) { return prop->Count() > 0; });
    };
    addHeld(singleProps.Values());
    for (const auto& [type, entries] : ownedMultipleProps) addHeld(entries);
    return props;
}

BagPropList BagMgr::GetEquips(EquipType type, ManagerType managerType) const {
    BagPropList pieces = equipsProps;
    // None means no filter at all, so managerType is ignored too.
    if (type == EquipType::None) return pieces;
    std::erase_if(pieces,
                  [&](const auto& prop) { return !prop->GetEquip()->Fits(type, managerType); });
    return pieces;
}

bool BagMgr::HasEquipForSlot(EquipType type, ManagerType managerType) const {
    return !GetEquips(type, managerType).empty();
}

bool BagMgr::HasBatterEquipForSlot(EquipType type, ManagerType managerType,
                                   const Equip& equip) const {
    return std::ranges::any_of(GetEquips(type, managerType), [&](const auto& prop) {
        return prop->GetEquip()->GetStar() > equip.GetStar();
    });
}

std::shared_ptr<BagProp> BagMgr::GetBestEquipForSlot(EquipType type, ManagerType managerType,
                                                     int star) {
    // Sorts the member itself, best first by star, then param, then count. GetEquips copies and
    // filters without changing the order, so the first piece left is the best. Later lists of
    // equipment come in this order as well.
    std::ranges::stable_sort(equipsProps, std::greater(), [](const auto& prop) {
        return std::tuple(prop->GetEquip()->GetStar(), prop->Param(), prop->Count());
    });
    const BagPropList pieces = GetEquips(type, managerType);
    // Only a higher star counts: with star 3 given, a best piece of 3 yields null and one of 4 is
    // returned.
    return !pieces.empty() && pieces[0]->GetEquip()->GetStar() > star ? pieces[0] : nullptr;
}

void BagMgr::SetRedPointCount(int count) {
    // Never falls below zero. Going from 0 to -1 stays at 0 and sends no event; a real change
    // sends true for a rise and false for a fall.
    const int before = std::exchange(redPointCount, std::max(count, 0));
    if (redPointCount != before) Emit(Event::RedPointCountChanged, redPointCount > before);
}
