#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/activity_state.h"
#include "rewards/prop_type.h"
#include "rewards/reward_data.h"
#include "shell/beats.h"
#include "shell/model_base.h"

class Task;
struct ActivityExchangeCfg;
struct ActivityExchangeShopCfg;
struct ActivityExchangeVo;
struct TaskBranchData;
struct TaskVo;

/// What the prompt that offers the missing tickets is opened with.
struct ActivityExchangeShopPrompt {
    std::string tips;
    int diamond = 0;
    std::function<void()> onBuyClicked;
};

/// One good of the exchange's shop: its row, and what this activity has bought of it.
class ActivityExchangeShopData {
public:
    explicit ActivityExchangeShopData(const ActivityExchangeShopCfg& cfg) : dataCfg(&cfg) {}

    const ActivityExchangeShopCfg& DataCfg() const { return *dataCfg; }
    RewardList GetRewardDatas() const;
    int GetAlreadyBuyCount() const;
    int GetCanBuyCount() const;
    bool IsCanBuyPropItem() const;
    /// "bought/limit".
    std::string GetLimitDesc() const;
    /// Tickets that the price lacks, and what they cost in diamonds.
    int MissingTickets() const;
    int MissingDiamonds() const;

    /// What the buy button does once the player has confirmed, the limit being tested already:
    /// pays in tickets, or opens the prompt that makes up the missing ones with diamonds first.
    void Buy(std::function<void()> buySucceedCall) const;
    /// Pays in tickets alone; false, and nothing changes, when they fall short.
    bool BuyWithTickets() const;
    /// Makes up the missing tickets with diamonds and pays; false when the diamonds fall short
    /// (the toast has been shown).
    bool BuyWithDiamonds() const;

    /// The prompt's question, with the missing tickets and their price.
    static std::string MissingTicketsText(int missing, int diamond);

private:
    void Grant() const;

    const ActivityExchangeShopCfg* dataCfg;
};

/// The exchange: a few days of task lines whose every step pays tickets, then two days in which the
/// tickets, and only they, buy goods of the activity's shop. Each line pays the score of its first
/// row for each of its steps. Tickets are kept from one activity to the next; missing ones are
/// bought for diamonds.
class ActivityExchangeMgr : public ModelBase {
public:
    struct Event {
        static constexpr EventKey StartActivity = "StartActivity";
        static constexpr EventKey EndActivity = "EndActivity";
        static constexpr EventKey TicketCountChanged = "TicketCountChanged";
        static constexpr EventKey RefreshCountDown = "RefreshCountDown";
    };

    /// Diamonds for one ticket.
    static constexpr int TicketValue = 30;
    /// The prop type under which a task carries its tickets.
    static constexpr PropType ExchangeActivityCoin = PropType::ExchangeActivityCoin;
    static constexpr const char* LogEventKey = "ActivityExchange";

    void Init();
    void StageChange() { Init(); }
    void TickPerSecond();

    ActivityState GetActivityState() const;
    bool HasActivity() const;
    int64_t CountDown() const;
    int64_t TaskEndCountDown() const;
    const std::string& GetShowTime() const { return strTime; }
    const std::string& GetShowTimeDesc() const { return strTimeDesc; }
    const std::map<int, std::shared_ptr<Task>>& DictTasks() const { return dictTasks; }
    const std::vector<ActivityExchangeShopData>& ShopDatas() const { return shopDatas; }
    const ActivityExchangeCfg* GetDataCfg() const { return dataCfg; }
    const ActivityExchangeCfg* GetComingSoonCfg() const { return comingSoonCfg; }

    int TicketCount() const;
    void SetTicketCount(int count);

    std::shared_ptr<const TaskBranchData> GetTaskBranchData(int order, int progress) const;
    /// Moves line `order` on after its task was claimed: the line's next task, or null once the
    /// line is done.
    std::shared_ptr<Task> GetNextTask(int order);
    /// What a row's claim button does: the tickets of the line's finished task, then the line's
    /// next task. Null when the line is done, or when nothing was claimable.
    std::shared_ptr<Task> ClaimTask(int order);
    bool IsShowRedPoint() const;
    void AddTaskReward(const RewardList& rewards);
    void ShopBuyRecord(int id);

    /// Tickets bought for diamonds from the add-ticket dialog. False when the diamonds fall short
    /// (the toast has been shown).
    bool BuyTickets(int count);

    static constexpr Beats<ActivityExchangeMgr> beats{
        .second = &ActivityExchangeMgr::TickPerSecond,
        .stageChange = &ActivityExchangeMgr::StageChange};

private:
    void StartActivity(const ActivityExchangeCfg& cfg);
    void EndActivity();
    void InitComingsoonCfg();
    void InitShopDatas();
    void InitTaskCfgDatas(const std::string& group);
    void InitTasks();
    void CheckDiscardTasks(int64_t now);
    /// Makes the live task of a saved line, with the line's tickets as its reward.
    void CreateTask(const std::shared_ptr<TaskVo>& taskVo,
                    std::shared_ptr<const TaskBranchData> step);

    ActivityExchangeVo* dataVo = nullptr;
    const ActivityExchangeCfg* dataCfg = nullptr;
    const ActivityExchangeCfg* comingSoonCfg = nullptr;
    std::map<int, std::vector<std::shared_ptr<const TaskBranchData>>> dictGroupDatas;
    std::map<int, std::shared_ptr<Task>> dictTasks;
    std::vector<ActivityExchangeShopData> shopDatas;
    std::string strTime;
    std::string strTimeDesc;
};
