#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/beats.h"
#include "shell/model_base.h"
#include "world/trade/trade.h"
#include "world/trade/trade_vo.h"

class Card;
class CardsMgr;
struct TradeCfg;
struct TradeRankCfg;

/// Trade routes, from the ninth island: each day at midnight brings orders that ask for crews of
/// given countries, kinds and stars, and pay once the crew is back from its run. Crews stay busy
/// until their reward is claimed. How many orders of how many stars come depends on the player's
/// trade rank: their strongest captains and the orders they have completed. From the 23rd island a
/// day can take six more, for diamonds or an advert.
class TradeMgr : public ModelBase {
public:
    /// The player's own captains: the trade routes never sail with an event's.
    static CardsMgr& OwnCards();

    struct Event {
        static constexpr EventKey RefreshCounDown = "RefreshCounDown";
        static constexpr EventKey DataRefresh = "DataRefresh";
        static constexpr EventKey ClaimRewardChange = "ClaimRewardChange";
        static constexpr EventKey TradeDispatch = "TradeDispatch";
    };

    static constexpr int UnLockStage = 9;
    static constexpr int DailyExtraCount = 6;
    static constexpr int AddMoreSpendDiamond = 10;
    static constexpr int AddMoreUnLockLevel = 23;
    static constexpr int durationSec[] = {900, 1800, 3600, 7200};

    struct ExtraStarInfo {
        std::vector<int> low;   ///< the stars that an order for an advert may have
        std::vector<int> high;  ///< those of an order for diamonds
    };

    void Init();
    void TickPerSecond();
    void StageChange();
    static constexpr Beats<TradeMgr> beats{.second = &TradeMgr::TickPerSecond,
                                           .stageChange = &TradeMgr::StageChange};

    void InitCellDatas();
    void InitTrades();
    std::shared_ptr<Trade> GetTrade(const TradeCellVo& cellVo) const;
    const std::vector<std::shared_ptr<Trade>>& Trades() const { return trades; }
    void RemoveDiscard();
    const TradeRankCfg* GetTradeRankCfg() const;
    /// The player's own captains but the SS ones, also while an event's island is shown.
    std::vector<std::shared_ptr<Card>> GetCardsFilter() const;
    /// Adds an order of a star level of the rank, leaving out its lowest or highest level.
    /// False when no level is left to give, and then nothing is added.
    bool AddExtraTrade(bool isRemoveLowest, bool isRemoveHighest, int tradeId);
    enum class ExtraPayment { Advert, Diamonds };
    /// One more order today, from the 23rd island: for a watched advert, one of the rank's lower
    /// levels; for `AddMoreSpendDiamond` diamonds, one of its upper ones. Checks, takes the
    /// diamonds, adds the order and saves; false, changing nothing, when the island is too early,
    /// the day's extras are used up, the diamonds fall short or no order can be made.
    bool BuyExtraTrade(ExtraPayment payment);
    ExtraStarInfo GetExtraStarInfo() const;
    static int GetDuration(int quality);
    std::vector<std::shared_ptr<Trade>> GetShowTrades() const;
    void RemoveTrade(const Trade& trade);
    void ClaimAllReward();
    void ClaimRewardChange();
    void TradeStatusChangeToDone() { ClaimRewardChange(); }
    bool IsCanClaimReward() const;
    bool IsShowRedPoint() const;
    void NewDataStatusChange();
    int GetRemainExtraCount() const;
    int64_t RefreshCounDown() const { return refreshCounDown; }
    void SetRefreshCounDown(int64_t value);
    void EmitTradeDispatch() { Emit(Event::TradeDispatch); }
    /// Seconds until the last order under way is done; 0 when none runs.
    int64_t GetLongestCountDown() const;

    // Crews
    bool IsCardWork(int cardId) const;
    void ClearSelects();
    void ClearQuickDispatch() { ClearSelects(); }
    void QuickDispatchSelectCards();
    /// Sends the crews listed by the last selection; how many sailed.
    int QuickDispatch();
    const std::vector<std::shared_ptr<Trade>>& GetQuickDispatchTrades() const {
        return quickDispatchTrades;
    }
    /// While the dispatch dialog is open, no quick selection may change the crew being chosen.
    bool isDispatchDialogOpen = false;

private:
    bool IsOpen() const;
    /// A new order of a star level of the rank, from the candidates; null when none is left.
    std::shared_ptr<TradeCellVo> MakeOrder(std::vector<const TradeCfg*>& candidates,
                                           const TradeRankCfg& rank, int levelIndex, int star,
                                           int quality, bool mayStepDown) const;
    void AddTrade(const std::shared_ptr<TradeCellVo>& cellVo);

    std::vector<std::shared_ptr<Trade>> trades;
    int64_t refreshCounDown = 0;
    TradeVo* tradeVo = nullptr;
    std::vector<std::shared_ptr<Trade>> quickDispatchTrades;
};
