#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cards/card_types.h"
#include "engine/math/color.h"
#include "rewards/bag/bag_prop_vo.h"
#include "shell/model_base.h"

class BagMgr;
class Card;
class Equip;
class Sprite;
struct PropCfg;

/// A prop with its name, picture and count: an entry of a bag, or a free-standing one that only
/// shows a reward or an offer.
class BagProp : public ModelBase, public std::enable_shared_from_this<BagProp> {
public:
    struct Event {
        static constexpr EventKey CountChange = "CountChange";  ///< double: the count
    };

    explicit BagProp(std::shared_ptr<BagPropVo> data, BagMgr* bag = nullptr);
    /// One that lies in no bag.
    static std::shared_ptr<BagProp> Make(PropType type, double count, int param = 0);

    const std::shared_ptr<BagPropVo>& Vo() const { return data; }
    PropType Type() const { return data->type; }
    int Param() const { return data->param; }
    double Count() const { return data->count; }
    void SetCount(double count);

    PropGroupType GetGroupType() const;
    /// 0 when it cannot be used from the bag.
    int GetUseType() const;
    /// The shards that make one card, or the seconds of production that it is worth.
    int GetUseParam() const;
    const std::shared_ptr<Equip>& GetEquip() const { return equip; }
    /// The card of a shard or a skin; null for other props.
    std::shared_ptr<Card> GetCard() const;
    Contry GetContry() const;
    ManagerType GetManagerType() const;
    bool IsContryShard() const { return GetContry() != Contry::None; }
    bool IsManageTypeShard() const { return GetManagerType() != ManagerType::None; }

    /// Enough shards for a card, which the player has not seen yet.
    bool IsShowRed() const;
    int GetShowRedPointCount() const { return showRedPointCount; }
    void UnpdateRedPointShowCount();

    std::string GetName() const;
    std::string GetDescription() const;
    int GetQuanlity() const;
    Color GetQuanlityColor() const;
    const Sprite* GetIconSprite() const;
    /// Opens whichever page shows this kind of prop.
    void ShowInfoDialog(bool isHideUse, std::function<void()> onPageClosed = nullptr);

    bool IsSelected = false;

private:
    std::shared_ptr<BagPropVo> data;
    Handle<BagMgr> bag;
    const PropCfg& propCfg;
    std::shared_ptr<Equip> equip;
    int showRedPointCount = 0;
};

using BagPropList = std::vector<std::shared_ptr<BagProp>>;
