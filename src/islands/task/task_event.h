#pragma once

#include "shell/model_base.h"

/// What the rest of the game reports on the task bus, with TaskMgr::EmitTaskEvent. The amount is 1
/// unless a comment says otherwise.
struct TaskEvent {
    // Tasks that hear these recount the buildings, so the amount (the building's kind) is not read.
    static constexpr EventKey UpdgradeBuilding = "UpdgradeBuilding";
    static constexpr EventKey UnLockBuilding = "UnLockBuilding";
    static constexpr EventKey BuildingManagerChange = "BuildingManagerChange";
    static constexpr EventKey ManagerStatutsChagne = "ManagerStatutsChagne";

    static constexpr EventKey LevelChange = "LevelChange";  ///< Card levels gained.
    static constexpr EventKey StarChange = "StarChange";    ///< Card stars gained.
    /// Two amounts: the recruitment type and the number of cards.
    static constexpr EventKey RecruitSpecific = "RecruitSpecific";
    static constexpr EventKey BattleCompleted = "BattleCompleted";  ///< Island and arena wins.
    static constexpr EventKey RumBattle = "RumBattle";              ///< Ladder wins.

    static constexpr EventKey RumQulickFightReward = "RumQulickFightReward";
    static constexpr EventKey RumIdelFightReward = "RumIdelFightReward";
    static constexpr EventKey Dailylist = "Dailylist";
    static constexpr EventKey ClickIslandMoveObject = "ClickIslandMoveObject";
    static constexpr EventKey Pay = "Pay";
    static constexpr EventKey GetEquip = "GetEquip";          ///< Equipment experience granted.
    static constexpr EventKey SellEquip = "SellEquip";        ///< Pieces salvaged.
    static constexpr EventKey UpgradeEquip = "UpgradeEquip";  ///< Levels gained.
    static constexpr EventKey WatchAd = "WatchAd";
    static constexpr EventKey CardExchange = "CardExchange";  ///< Cards exchanged.
    static constexpr EventKey IslandBattle = "IslandBattle";  ///< Stages won or skipped.
    static constexpr EventKey StartNewWorld = "StartNewWorld";
    static constexpr EventKey CardsLinks = "CardsLinks";
    static constexpr EventKey IslandBattleCompletedAll = "IslandBattleCompletedAll";
    static constexpr EventKey UseDiamond = "UseDiamond";  ///< Diamonds spent.
    static constexpr EventKey GetFlySupriseReward = "GetFlySupriseReward";
    static constexpr EventKey CompleteStageTask = "CompleteStageTask";
    static constexpr EventKey CollectTrickers = "CollectTrickers";  ///< Trick props gained.
    static constexpr EventKey Gambling = "Gambling";                ///< The spin's reward multiple.
    static constexpr EventKey LoginDay = "LoginDay";  ///< The first play of a UTC day.
};
