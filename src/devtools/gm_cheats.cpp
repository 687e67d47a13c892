#include "devtools/gm_cheats.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "cards/global.h"
#include "config/battle_tables.h"
#include "config/equip_tables.h"
#include "config/island_tables.h"
#include "events/event_base.h"
#include "events/event_mgr.h"
#include "events/event_trick_mgr.h"
#include "islands/island.h"
#include "islands/island_mgr.h"
#include "modes/arena/pvp_mgr.h"
#include "modes/conquest/occupy_battle_mgr.h"
#include "modes/dungeon/dungeon_mgr.h"
#include "modes/island_battle/battle_island.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/bag/bag_prop.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/user.h"
#include "shop/vip/vip.h"
#include "shop/vip/vip_mgr.h"
#include "world/new_world/new_world_mgr.h"

namespace GmCheats {

namespace {

/// The largest share of a milestone's target that one press may fall short by: 1 + 5 x 1.
constexpr float kMilestoneSpread = 5;
constexpr int kStipulateTickets = 10;
constexpr int kFirstStage = 1;

struct Grant {
    PropType type;
    double count;
    int param = 0;
};

/// The props of `AddAllPropTypes`, in the order they are given. The stipulated recruit ticket is
/// listed twice on purpose: testers of that pool asked for twenty.
const std::vector<Grant>& TesterProps() {
    using enum PropType;
    static const std::vector<Grant> props = [] {
        // One piece of the first equipment of the tables, whatever its id.
        const auto& equipment = EquipCfgMgr::Instance().Dict();
        std::vector<Grant> list;
        if (!equipment.empty()) list.push_back({Equip, 1, equipment.front().ID});
        list.insert(list.end(), {{EquipExp, 10000}, {TalentCoin, 10000}, {IsLandCoin, 10000}});
        for (int rum = int(Rum1Hour); rum <= int(Rum24Hour); ++rum)
            list.push_back({PropType(rum), 10000});
        for (int coin = int(Coin1Hour); coin <= int(Coin24Hour); ++coin)
            list.push_back({PropType(coin), 10000});
        list.push_back({NormalRecruitTicket, 1});
        list.push_back({CardShard, 111, 23});
        list.push_back({CardShard, 111, 24});
        list.push_back({SSCardShard, 500, 101});
        for (int shard = int(SCardShard); shard <= int(NetherlandsCardShardA); ++shard)
            list.push_back({PropType(shard), 1});
        list.insert(list.end(), {{CardShardSelectBox, 1000},
                                 {UniversalCardShard, 300},
                                 {UKCardShard, 300},
                                 {UKCardShardA, 300},
                                 {MilitaryCardShard, 300},
                                 {SCardShardOwned, 300},
                                 {NormalRecruitTicket, 10},
                                 {PremiumRecruitTicket, 10},
                                 {SelectRecruitTicket, 10},
                                 {StipulateRecruitTicket, kStipulateTickets},
                                 {StipulateRecruitTicket, kStipulateTickets},
                                 {SSCardShardSelectBox, 500},
                                 {FakeId, 100}});
        return list;
    }();
    return props;
}

Island* IslandOnScreen() {
    Island* island = Game::islandMgr->GetIsland().get();
    if (!island) Log::Warn("GM: there is no island on screen yet");
    return island;
}

/// The cheat's draws come from a stream of their own, so that a tester's press leaves the chests,
/// battles and recruits of the run as they would have been.
RandomStream& CheatChance() {
    static RandomStream chance(0x5eed'6a11);
    return chance;
}

}  // namespace

void AddRum() {
    if (Island* island = IslandOnScreen()) island->AddRum(kHugeAmount);
}

void AddCoin() {
    Island* island = IslandOnScreen();
    if (!island) return;
    if (!Game::IsEventStage()) return island->AddCoin(BigDouble(kHugeAmount));

    const EventBase& event = *Game::eventMgr->GetCurEvent();
    const auto& milestones = event.EventMileStoneDatas();
    const int index = event.GetMileStoneIndex();
    if (index < 0 || index >= int(milestones.size())) {
        Log::Warn("GM: the event has no milestone left to earn coins for");
        return;
    }
    const float share = 1 + kMilestoneSpread * CheatChance().Value();
    island->AddCoin(milestones[size_t(index)].TargetCoin() / BigDouble(share));
}

void AddDiamon() {
    Game::user->SetAdCounter(Game::user->AdCounter() + kDiamonds);
}

void AddIslandCoin() {
    const auto prop = Game::bagMgr->GetSinglePropByType(PropType::IsLandCoin);
    prop->SetCount(prop->Count() + kIslandCoins);
}

void AddApples() {}

void UnlockAllCard(bool toMaxLevel) {
    CardsMgr& cards = *Game::cardsMgr();
    for (int id : Global::GetAllCardIds()) {
        const auto card = cards.GetCardById(id);
        if (!card) {
            // An event's collection holds only its own captains.
            Log::Warn("GM: the collection in use has no card {}; the unlocking stops there", id);
            return;
        }
        cards.AddCard(id, 1);
        if (toMaxLevel) card->AddLevel(card->GetMaxLevel() - card->GetLevel(true));
    }
}

void AddAllEquips() {
    for (const EquipCfg& row : EquipCfgMgr::Instance().Dict())
        Game::bagMgr->AddBagProp(PropType::Equip, 1, row.ID);
}

void AddAllPropTypes() {
    for (const Grant& grant : TesterProps())
        Game::bagMgr->AddBagProp(grant.type, grant.count, grant.param);
}

void AddAllTreatrue() {
    for (const IsLandTreasureCfg& row : IsLandTreasureCfgMgr::Instance().Dict())
        Game::battleIsland->AddTreasure(row.ID);
}

void VipClicked() {
    Game::vipMgr->GetVip().SetIsGmOpen(true);
}

void SVipClicked() {
    Game::vipMgr->GetSVip().SetIsGmOpen(true);
}

void UnlockDungeonDebug() {
    Game::dungeonMgr->IsDebug = true;
}

void UnlockOccupyDebug() {
    Game::occupyBattleMgr->IsDebug = true;
}

void AddPvpTokenScore() {
    Game::pvpMgr->SetTokenScore(Game::pvpMgr->TokenScore() + 1);
}

void ResetPvpDaily() {
    Game::pvpMgr->DailyReset();
}

void ImmediateEndNewWorld() {
    Game::newWorldMgr->GmImmediateEnd();
}

void AddEventTrickProps() {
    if (!Game::eventMgr->HasEventBase() || !Game::eventMgr->GetCurEvent()->eventTrickMgr) {
        Log::Warn("GM: no event is running, so there are no tricks to add");
        return;
    }
    Game::eventMgr->GetEventTrickMgr().GmAddTricks();
}

std::string JumpToStage(const std::string& typed) {
    Log::Info("OnJumpStageClicked  = {}", typed);
    const std::string why = [&]() -> std::string {
        const std::optional<int> stage = ParseInt(typed);
        if (!stage) return fmt::format("\"{}\" is no whole number", typed);
        // Arriving pays the island before the target, and then builds the target's own; the
        // rows beyond the voyage belong to the new world and the events.
        if (*stage <= kFirstStage || *stage > ConstDefine::MaxStage)
            return fmt::format("stage {} cannot be reached; the jump goes to stages {} to {}",
                               *stage, kFirstStage + 1, ConstDefine::MaxStage);
        const auto& islands = IslandCfgMgr::Instance();
        for (const int island : {*stage - 1, *stage}) {
            if (!islands.GetDataByID(island)) return fmt::format("there is no island {}", island);
        }
        if (!Game::IsNormalStage() || !Game::islandMgr->GetIsland())
            return "the jump leaves from an island of the main voyage only";
        return "";
    }();
    if (!why.empty()) {
        Log::Warn("GM: no stage jump: {}", why);
        return why;
    }

    // The island left behind is never sailed to again in order, and a record kept for it would
    // greet the player with its old buildings on a later visit.
    const int left = Game::user->Stage();
    const int target = *ParseInt(typed);
    if (left != target - 1) Game::user->islandVos().Remove(left);
    Game::user->SetStage(target - 1);
    Game::islandMgr->GotoNextIsland();
    return "";
}

void CopyUseData() {
    Game::user->CopyDataToClipboard();
}

void RecoveUseData() {
    Game::user->RecoverDataFromClipboard();
}

void ClearUseData() {
    Game::user->Clear();
}

}  // namespace GmCheats
