#pragma once

#include <memory>
#include <vector>

#include "cards/card_types.h"
#include "shell/model_base.h"
#include "shell/serialization_dict.h"

class CardCombination;

/// Holds every card combination and answers the boosts that they give, each 1 until it is raised.
class CardCombinationMgr : public ModelBase {
public:
    struct Event {
        /// bool: whether more combinations can be raised than before
        static constexpr EventKey ActiveCountChanged = "ActiveCountChanged";
        static constexpr EventKey ProduceBoostChangd = "ProduceBoostChangd";
    };
    using List = std::vector<std::shared_ptr<CardCombination>>;

    /// Before the cards are built, since their power depends on it. The map must outlive the
    /// service.
    void Init(SerializationDict<int, int>& savedLevels);
    /// Once all cards exist.
    void LateInit();

    const List& CardCombinations() const { return cardCombinations; }
    std::shared_ptr<CardCombination> GetCardCombinationById(int id) const;
    int CanActiveCount() const { return canActiveCount; }
    void SetCanActiveCount(int count);
    /// Writes a combination's level into the save.
    void StoreLevel(int id, int level);

    float GetValue(int id) const;
    float GetProduceBoost(Contry contry) const;
    float GetPowerBoost(Contry contry) const;
    float GetAdVideoBoost() const;
    float GetIslandBattleCoinBoost() const;
    float GetInstantBattleBoost() const;
    float GetBattleRumBoost() const;

    /// Counts again which combinations can be raised.
    void OnCardCountOrStarChanged();

private:
    void OnProduceChanged();

    List cardCombinations;
    SerializationDict<int, int>* cardCombinationVo = nullptr;
    int canActiveCount = 0;
};
