#pragma once

#include "base/ordered_map.h"
#include "rewards/bag/bag_prop.h"

/// An inventory: the player's own, or that of an event. Most types have one entry, those of one
/// card have one for each card, and every piece of equipment is an entry of its own.
class BagMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey PropAdded = "PropAdded";      ///< shared_ptr<BagProp>
        static constexpr EventKey PropRemoved = "PropRemoved";  ///< shared_ptr<BagProp>
        static constexpr EventKey RedPointCountChanged = "RedPointCountChanged";  ///< bool: it rose
    };

    /// Binds the saved list, which must outlive the bag.
    void Init(std::vector<std::shared_ptr<BagPropVo>>& list);

    /// A negative count spends. Nothing is checked: make sure first that there is enough.
    std::shared_ptr<BagProp> AddBagProp(PropType type, double count, int param = 0);
    /// Only equipment really leaves; any other entry stays, to be filled again.
    void RemoveBagProp(std::shared_ptr<BagProp> bagProp);

    /// Never null: a missing entry is made, at 0.
    std::shared_ptr<BagProp> GetSinglePropByType(PropType type);
    std::shared_ptr<BagProp> GetMultiplePropByTypeParam(PropType type, int param);
    BagPropList GetMultiplePropByType(PropType type) const { return ownedMultipleProps.Get(type); }
    /// The equipment, then everything else that there is some of.
    BagPropList GetAllProps() const;

    /// The pieces that a card of that manager type can wear in the slot; `None` gives them all.
    BagPropList GetEquips(EquipType type, ManagerType managerType) const;
    bool HasEquipForSlot(EquipType type, ManagerType managerType) const;
    bool HasBatterEquipForSlot(EquipType type, ManagerType managerType, const Equip& equip) const;
    /// The best piece above that star, or null. Leaves the equipment sorted best first.
    std::shared_ptr<BagProp> GetBestEquipForSlot(EquipType type, ManagerType managerType, int star);

    int RedPointCount() const { return redPointCount; }
    void SetRedPointCount(int count);

private:
    std::shared_ptr<BagProp> Find(PropType type, int param) const;
    std::shared_ptr<BagProp> Index(std::shared_ptr<BagPropVo> record);

    OrderedMap<PropType, std::shared_ptr<BagProp>> singleProps;
    OrderedMap<PropType, BagPropList> ownedMultipleProps;
    BagPropList equipsProps;
    std::vector<std::shared_ptr<BagPropVo>>* bagPropVos = nullptr;
    int redPointCount = 0;
};
