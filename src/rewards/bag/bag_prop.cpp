/*
 * Joins a saved record to its configuration row to tell what a prop is called, how it looks and
 * what it is worth. The row is looked up once, in the constructor, while the count is read from
 * the shared record at each call. Names, descriptions and qualities come from the card behind a
 * shard, from the look tables, or else from the row itself. SetCount ties a prop to its bag: it
 * corrects the bag's tally of red dots, tells the listeners, and hands a used-up entry over for
 * removal.
 */
#include "rewards/bag/bag_prop.h"

#include "base/clock.h"
#include "base/log.h"
#include "battle/ladder/battle_stage.h"
#include "cards/cards_mgr.h"
#include "cards/equip/equip.h"
#include "cards/skin/skin_mgr.h"
#include "config/localization.h"
#include "config/profile_tables.h"
#include "config/reward_tables.h"
#include "events/event_mgr.h"
#include "islands/building/building_mgr.h"
#include "rewards/bag/bag_mgr.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/tools.h"

namespace {

// The result is kept as a reference for the life of the prop, so the fallback is static too. An
// unknown type is logged and then behaves as a prop with an empty row.
const PropCfg& RowOf(PropType type) {
    static const PropCfg blank;
    const PropCfg* row = PropCfgMgr::Instance().GetDataByID(static_cast<int>(type));
    if (!row) Log::Error("Prop type {} has no row", static_cast<int>(type));
    return row ? *row : blank;
}

/// Frames, death effects and battle screens each have a name and a quality of their own.
struct LookRow {
    std::string name;
    std::string desc;
    int quality;
};

// Empty both for types without a look table and for a param that has no row there; callers then
// fall back on the row of the prop type.
std::optional<LookRow> FindLook(const BagPropVo& prop) {
    const auto find = [&](const auto& table) -> std::optional<LookRow> {
        const auto* row = table.GetDataByid(std::to_string(prop.param));
        if (!row) return std::nullopt;
        return LookRow{row->name, row->desc, row->quality};
    };
    switch (prop.type) {
        case PropType::AvatarFrame: return find(AvatarFrameCfgMgr::Instance());
        case PropType::DieEffect: return find(ArtDieEffectCfgMgr::Instance());
        case PropType::BattleScreen: return find(ArtBattleScreenCfgMgr::Instance());
        default: return std::nullopt;
    }
}

}  // namespace

// `record` has been moved from by the time the row is looked up, so the type is read through
// `data`. That relies on `data` being declared before `propCfg` in the class.
BagProp::BagProp(std::shared_ptr<BagPropVo> record, BagMgr* bag)
    : data(std::move(record)), bag(bag), propCfg(RowOf(data->type)) {
    // No shared_ptr owns this object yet, so Equip's constructor can use the reference but cannot
    // get a shared_ptr from it.
    if (Type() == PropType::Equip) equip = std::make_shared<Equip>(*this, nullptr);
}

std::shared_ptr<BagProp> BagProp::Make(PropType type, double count, int param) {
    return std::make_shared<BagProp>(std::make_shared<BagPropVo>(type, count, param));
}

// The old state of the dot has to be read before the count is written, since IsShowRed() looks at
// the current count.
void BagProp::SetCount(double count) {
    // The bag may drop its own pointer during removal, so this one keeps the object alive until
    // the end of the call. For a prop that no shared_ptr owns, lock() gives null instead of
    // throwing.
    const std::shared_ptr<BagProp> keepAlive = weak_from_this().lock();
    const bool showedRed = IsShowRed();
    data->count = count;
    // Any change of the count is news, so a dot that was already seen may show again.
    showRedPointCount = 0;
    // Adds the difference between the dot now and before. With 30 shards to a card, going from 20
    // to 35 adds 1, and from 35 to 5 takes an unseen dot off again. From 35 to 40 adds nothing if
    // the dot was unseen, but 1 if it had been seen.
    if (bag) bag->SetRedPointCount(bag->RedPointCount() + IsShowRed() - showedRed);
    Emit(Event::CountChange, count);
    // Comes after the event, so listeners hear of the final count before the bag deals with the
    // empty entry.
    if (count <= 0 && bag) bag->RemoveBagProp(keepAlive);
}

PropGroupType BagProp::GetGroupType() const {
    return PropGroupType{propCfg.type};
}
int BagProp::GetUseType() const {
    return propCfg.useType;
}
int BagProp::GetUseParam() const {
    return propCfg.useParam;
}

// For a shard or a skin the result is never null: a card that the manager does not find is
// replaced by a temporary one, made anew at each call. GetName(), GetDescription() and
// GetQuanlity() rely on this when they use the card unchecked.
std::shared_ptr<Card> BagProp::GetCard() const {
    const bool isSkin = Type() == PropType::CardSkin;
    if (!isSkin && !IsShardOfOneCard(Type())) return nullptr;
    const auto card =
        isSkin ? Game::skinMgr->GetCardById(Param()) : Game::cardsMgr()->GetCardById(Param());
    return card ? card : std::make_shared<Card>(Param());
}

Contry BagProp::GetContry() const {
    switch (Type()) {
        case PropType::UKCardShard:
        case PropType::UKCardShardA: return Contry::UK;
        case PropType::SpainCardShard:
        case PropType::SpainCardShardA: return Contry::Spain;
        case PropType::NetherlandsCardShard:
        case PropType::NetherlandsCardShardA: return Contry::Netherlands;
        default: return Contry::None;
    }
}

ManagerType BagProp::GetManagerType() const {
    switch (Type()) {
        case PropType::EconomyCardShard: return ManagerType::Economy;
        case PropType::MilitaryCardShard: return ManagerType::Military;
        case PropType::FunctionCardShard: return ManagerType::Function;
        default: return ManagerType::None;
    }
}

// A count equal to the need is enough: 30 shards of 30 show the dot.
bool BagProp::IsShowRed() const {
    return GetGroupType() == PropGroupType::Card && Count() >= GetUseParam() &&
           showRedPointCount == 0;
}

void BagProp::UnpdateRedPointShowCount() {
    // Adds 1 while the dot shows, which itself puts the dot out. A second call therefore adds 0,
    // until SetCount() starts over.
    showRedPointCount += IsShowRed();
}

std::string BagProp::GetName() const {
    if (Type() == PropType::Rum && Game::IsEventStage()) {
        return Game::eventMgr->GetCurEvent()->GetCollectRumName();
    }
    if (IsShardOfOneCard(Type())) return Localization::Format(propCfg.name, GetCard()->GetName());
    const std::optional<LookRow> look = FindLook(*data);
    return Localization::Get(look ? look->name : propCfg.name);
}

std::string BagProp::GetDescription() const {
    const auto describe = [&](const auto&... values) {
        return Localization::Format(propCfg.desc, values...);
    };
    // Has to precede the test of the group, which fills in the number of shards but no card name.
    if (IsShardOfOneCard(Type())) return describe(GetUseParam(), GetCard()->GetName());
    if (GetGroupType() == PropGroupType::Card) return describe(GetUseParam());
    // Worked out from the present production, so the text changes as the player's buildings do.
    if (PropType{GetUseType()} == PropType::Coin) {
        return describe(Tools::ToDisplayUnit(Game::buildingMgr->PerSecondCoins() * GetUseParam()));
    }
    if (PropType{GetUseType()} == PropType::Rum) {
        // Whole minutes: the division drops any remainder, just as CashRum() does when the prop is
        // used, so text and gain agree.
        const int minutes = GetUseParam() / Clock::kMinute;
        return describe(Tools::ToDisplayUnit(Game::battleStage->GetProduceRumPerMin() * minutes));
    }
    if (Type() == PropType::Vip || Type() == PropType::SVip)
        return describe(ConstDefine::VipPropDay);
    if (IsEventBoost(Type())) {
        return describe(Game::IsEventStage() ? Game::eventMgr->GetCurEvent()->GetCollectCoinName()
                                             : Localization::Get("cfg_prop_1001"));
    }
    const std::optional<LookRow> look = FindLook(*data);
    return Localization::Get(look ? look->desc : propCfg.desc);
}

int BagProp::GetQuanlity() const {
    if (IsShardOfOneCard(Type())) return static_cast<int>(GetCard()->GetQulity());
    const std::optional<LookRow> look = FindLook(*data);
    return look ? look->quality : propCfg.quality;
}

Color BagProp::GetQuanlityColor() const {
    switch (static_cast<Quality>(GetQuanlity())) {
        case Quality::None: return QualityColor::None;
        case Quality::C: return QualityColor::C;
        case Quality::B: return QualityColor::B;
        case Quality::S: return QualityColor::S;
        case Quality::SS: return QualityColor::SS;
        // Takes in quality A as well as any value outside the listed ones.
        default: return QualityColor::A;
    }
}

const Sprite* BagProp::GetIconSprite() const {
    return ResMgr::GetPropIcon(propCfg.icon);
}
