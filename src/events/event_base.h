#pragma once

#include "base/big_double.h"
#include "shell/model_base.h"

class BagMgr;
class BoostMgr;
class CardsMgr;
class Sprite;
struct EventVo;

/// One limited-time event: a small game on its own island, with its own purse, cards, bag and
/// boosts. So far there is only the blank one, which has no type, no island and no pictures.
class EventBase : public ModelBase {
public:
    struct Event {
        static constexpr EventKey CoinChange = "CoinChange";  ///< BigDouble: the balance
        static constexpr EventKey AddCoin = "AddCoin";        ///< BigDouble: a gain
        static constexpr EventKey RumChange = "RumChange";    ///< double: the balance
        static constexpr EventKey AddRum = "AddRum";          ///< double: a gain
    };

    EventBase();
    ~EventBase();

    BigDouble GetCoin() const;
    void AddCoin(const BigDouble& coin);
    double GetRum() const;
    void AddRum(double rum);
    BigDouble GetPerSecondCoins(double propNum) const { return propNum; }

    std::string GetEventType() const { return {}; }
    bool IsEventTypeCasino() const { return false; }
    bool HasExtraBoost() const { return IsEventTypeCasino(); }
    int GetIslandId() const { return 0; }
    int GetSeaThemeIndex() const { return 0; }
    int GetMaxStar() const { return 0; }
    std::string GetMusicName() const { return {}; }
    std::string GetCollectCoinName() const { return {}; }
    std::string GetCollectRumName() const { return {}; }

    const Sprite* GetCoinIconSprite() const { return nullptr; }
    const Sprite* GetRumIconSprite() const { return nullptr; }
    const Sprite* GetCoinPropIconSprite() const { return nullptr; }
    const Sprite* GetRumPropIconSprite() const { return nullptr; }
    const Sprite* GetOfflineIconSprite() const { return nullptr; }
    const Sprite* GetOfflineRumIconSprite() const { return nullptr; }
    const Sprite* GetVideoX2IconSprite() const { return nullptr; }
    const Sprite* GetIconIncomeSprite() const { return nullptr; }
    const Sprite* GetIconTrick() const { return nullptr; }

    const std::shared_ptr<EventVo> dataVo;
    const std::unique_ptr<BoostMgr> boostMgr;
    const std::unique_ptr<BagMgr> bagMgr;
    const std::unique_ptr<CardsMgr> cardsMgr;
};
