#pragma once

#include "base/fields.h"
#include "modes/arena/player_profile_vo.h"
#include "shell/const_define.h"

struct BattleData;

/// All that is needed to compute an arena fight again. It travels as JSON text.
struct ReportVo {
    RECORD(ReportVo);
    int FIELD(randSeed);
    PlayerProfileVo FIELD(attacker);
    PlayerProfileVo FIELD(defender);
    int FIELD(version, ConstDefine::BattleSystemVersion);
};

/// What the card in one slot did in a fight, and the best values of its side, which fill the bars.
struct CardBattleReportVo {
    RECORD(CardBattleReportVo);
    int FIELD(id);  ///< 0 for an empty slot.
    double FIELD(dealDamage);
    double FIELD(heal);
    double FIELD(receiveDamage);
    double FIELD(maxDamage, 1);
    double FIELD(maxHeal, 1);
    double FIELD(maxReceiveDamage, 1);
};

/// One side of a recorded fight.
struct ReportPlayerVo {
    static constexpr int kAttackWonIcon = 1;
    static constexpr int kAttackLostIcon = 2;
    static constexpr int kDefenceHeldIcon = 3;
    static constexpr int kDefenceFellIcon = 4;

    RECORD(ReportPlayerVo);
    PlayerProfileVo FIELD(player);
    int FIELD(resultIconIndex);
    int FIELD(score);  ///< After the fight.
    int FIELD(scoreChange);
    std::vector<CardBattleReportVo> FIELD(cardsReports);  ///< Filled when the fight is analysed.
};

/// One entry of the player's arena history, an attack or a defence.
struct PvpRecordVo {
    RECORD(PvpRecordVo);
    std::string FIELD(FightReport);  ///< `reportVo` as it was received.
    std::string FIELD(fightId);
    int64_t FIELD(time);
    bool FIELD(canRevenge);
    int FIELD(seasonId);
    ReportVo FIELD(reportVo);
    bool FIELD(isDenfend);
    ReportPlayerVo FIELD(attackerInfo);
    ReportPlayerVo FIELD(defenderInfo);

    /// The set-up that fights it again. Change its function to `Replay`, or it would be uploaded.
    std::shared_ptr<BattleData> ToBattleDate() const;
};
