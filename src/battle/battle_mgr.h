#pragma once

#include "shell/game.h"
#include "shell/model_base.h"

enum class MapThemeType;

/// Sets up a battle, computes it and hands it to the screen. Until it can, every battle is left at
/// once, unwon.
class BattleMgr : public ModelBase {
public:
    static constexpr int MaxUnitCount = 5;
    using Cards = std::vector<std::shared_ptr<Card>>;

    /// The player's own team, which the battle page edits in place.
    void Init(std::vector<int>& /*myTeam*/, std::shared_ptr<BattleData>, Game::BattleResult onEnd,
              BuildingType, MapThemeType) {
        result = std::move(onEnd);
    }
    void Init(Cards /*myCards*/, Cards /*oppositeCards*/, std::shared_ptr<BattleData>,
              Game::BattleResult onEnd) {
        result = std::move(onEnd);
    }
    void ShowBattle() {
        if (result) std::exchange(result, nullptr)(false);
    }
    bool IsInTeam(int /*cardId*/) const { return false; }

    bool IsClickQuitBattle = false;

private:
    Game::BattleResult result;
};
