#pragma once

#include "battle/fight/fight.h"
#include "modes/island_battle/battle_island_vo.h"
#include "shell/closed_feature.h"

class Card;

/// Island battles: a daily run of fights in which wounds last and treasures add up.
class BattleIsland : public ClosedFeature {
public:
    static constexpr Beats<BattleIsland> beats{.frame = &BattleIsland::Tick};

    struct Event {
        static constexpr EventKey RedPointChanged = "RedPointChanged";
    };

    void Init(BattleIslandVo& vo) { data = &vo; }

    std::vector<int>& GetTeam() { return data->battleTeam; }
    int CurStage() const { return data->curStage; }
    bool IsShowRed() const { return false; }
    // What the run's treasures add. Without a run there are none.
    float GetMaxHpRate() const { return 1; }
    float GetPowerRate(const Card&) const { return 1; }
    Expedition GetExpedition() const {
        return {.powerRate = [this](const Card& card) { return GetPowerRate(card); }};
    }

private:
    BattleIslandVo* data = nullptr;
};
