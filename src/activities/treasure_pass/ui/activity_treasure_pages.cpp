// The treasure pass's entry in the side bar, its introduction, the pass with its missions and
// levels, and the purchase of the advanced track.

#include <fmt/format.h>

#include <algorithm>

#include "activities/treasure_pass/activity_treasure_mgr.h"
#include "activities/treasure_pass/activity_treasure_vo.h"
#include "activities/ui/activity_side_bar.h"
#include "config/activity_tables.h"
#include "engine/animation/tween.h"
#include "engine/draw/image.h"
#include "islands/task/task.h"
#include "rewards/prop_type.h"
#include "rewards/ui/claimable_reward_cell.h"
#include "rewards/ui/prop_item.h"
#include "rewards/ui/show_rewards_dialog.h"
#include "shell/analytics.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"
#include "ui/widgets/progress_bar.h"

namespace {

// Dereferences the global pointer unchecked, so the manager must exist before a component of this
// page is enabled. The pass inside it may still be null, which is why callers test
// `GetActivityTreasure()` on its own.
ActivityTreasureMgr& Mgr() {
    return *Game::activityTreasureMgr;
}

// Length of one run of the experience bar. A gain within a level takes one run; a gain that
// crosses into a higher level takes two, 1.6 seconds in all.
constexpr float kBarSeconds = 0.8f;
constexpr float kScrollSeconds = 0.3f;
/// The level list shows this many rows above the current level when it scrolls to it.
constexpr int kRowsAboveCurrent = 3;
// Independent of the number of levels: the striped list is moved by normalized position, so it
// follows the reward list although the two differ in row count.
constexpr int kBackgroundRows = 16;

}  // namespace

// --- the side bar's entry -------------------------------------------------------------------

class ActivityTreasureEntry : public ActivityTimedEntry {
public:
    // Asks the manager again at every enable, so an entry that was hidden while one pass gave way
    // to another binds to the one running now.
    void OnEnable() override { Init(Mgr().GetActivityTreasure()); }
    void OnDisable() override { Let(); }

    // Drops the subscriptions to the earlier pass before taking the new one, so repeated calls
    // never leave two passes feeding one entry. A null pass leaves the entry unbound, with its
    // texts untouched.
    void Init(ActivityTreasure* pass) {
        Let();
        activityTreasure = pass;
        if (!pass) return;
        textName->SetText("");
        events.On(*pass, ActivityTreasure::Event::ActivityEndCountDown, this,
                  &ActivityTreasureEntry::EventActivityEndCountDown);
        events.On(*pass, ActivityTreasure::Event::DataStatusChanged, this,
                  &ActivityTreasureEntry::EventActivityEndCountDown);
        // Draws at once; otherwise the countdown and the red point would keep their old look until
        // the pass next sends an event.
        EventActivityEndCountDown();
        EventAnalyticsMgr::LogEventOnce("activity_show", "activity_type",
                                        ActivityTreasureMgr::LogEventKey);
    }

private:
    // Clears the pointer together with the subscriptions. The handler and the click both test the
    // pointer, so after this they do nothing until `Init` binds a pass again.
    void Let() {
        events.Clear();
        activityTreasure = nullptr;
    }

    // Serves both the per-second countdown and changes of the pass's data. The red point is set
    // before the switch because the `Ended` branch lets go of the pass, after which it can no
    // longer be asked.
    void EventActivityEndCountDown() {
        if (!activityTreasure) return;
        objRedPoint->SetActive(activityTreasure->IsCanClaimReward());
        switch (activityTreasure->GetActivityState()) {
            case ActivityState::Ongoing: ShowCountdown(activityTreasure->GetEndTime()); break;
            // The period is over but reached rewards can still be claimed for `rewardDelayTime`,
            // 172800 seconds or 48 hours, so the entry stays with a zero countdown instead of
            // going.
            case ActivityState::Rewarded: ShowCountdown(0, true); break;
            case ActivityState::Ended:
                Let();
                SetActive(false);
                break;
            default: break;
        }
    }

    HANDLER(OnEnterClicked);

    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<Text> textName{this, "textName"};

    // Not owned: the manager holds the pass in a shared pointer, and this one does not keep it
    // alive.
    ActivityTreasure* activityTreasure = nullptr;
    Subscriptions events;
};

// Introduction to a new pass, which adds to a plain page a callback for the moment it is hidden.
// The callback is static because the caller shows the page by type and sets the callback without
// an instance at hand.
class ActivityTreasureOpenPromptDialog : public UIPage {
public:
    /// Runs once, when the introduction goes.
    static inline std::function<void()> hideCallback;

    void Hide() override {
        UIPage::Hide();
        if (!hideCallback) return;
        // Taken out and emptied before the call, so it runs once even if the callback leads back
        // here, and a new callback set meanwhile is not wiped afterwards. The explicit null is
        // needed because a moved-from `std::function` is not guaranteed to be empty.
        const auto callback = std::move(hideCallback);
        hideCallback = nullptr;
        callback();
    }
};

REGISTER_COMPONENT(ActivityTreasureOpenPromptDialog);

// Opens the pass directly when its tag key is already recorded, and the introduction otherwise.
// The key comes from the pass itself, so the record of an earlier pass does not suppress the
// introduction of the next.
void ActivityTreasureEntry::OnEnterClicked() {
    EventAnalyticsMgr::LogEventOnce("activity_click", "activity_type",
                                    ActivityTreasureMgr::LogEventKey);
    // A local copy lets the callback below capture the pass by value rather than the entry, which
    // may be disabled before the introduction is hidden.
    ActivityTreasure* pass = activityTreasure;
    if (!pass) return;
    const std::string key = pass->GetOnlyTagKey();
    if (Game::user->GetRecordStatus(key) != 0) {
        UIPage::ShowPage("ActivityTreasureDialog", pass);
        return;
    }
    // Each new pass is introduced once, and the pass itself follows.
    Game::user->RecordStatus(key, 1);
    UIPage::ShowPage<ActivityTreasureOpenPromptDialog>(pass);
    ActivityTreasureOpenPromptDialog::hideCallback = [pass] {
        // The introduction can stay up while the pass ends or is replaced. The captured pointer is
        // therefore compared with the running pass first and handed on only when they match.
        if (Mgr().GetActivityTreasure() == pass) UIPage::ShowPage("ActivityTreasureDialog", pass);
    };
}

REGISTER_COMPONENT(ActivityTreasureEntry);

// The entry's condition is a question to the manager, not a list of ids: `Always()` while there is
// an activity, an empty set otherwise. `OpenNewActivity` is watched so that a pass opening during
// play can bring the entry up.
ACTIVITY_SIDE_ENTRY(ActivityTreasure, {.order = ActivitySideEntry::kTreasure,
                                       .layout = "UI/ActivityTreasure/ActivityTreasureEntry",
                                       .running =
                                           [] {
                                               return Mgr().HasActivity()
                                                          ? ActivitySideRegistration::Always()
                                                          : ActivitySideRegistration::Ids{};
                                           },
                                       .watch =
                                           [] {
                                               return ActivitySideRegistration::Watches{
                                                   {Game::activityTreasureMgr,
                                                    ActivityTreasureMgr::Event::OpenNewActivity}};
                                           }});

// --- a mission ------------------------------------------------------------------------------

class ActivityTreasureTaskItem : public Component {
public:
    // Fills the cell from a mission and remembers its address, so the mission must outlive the
    // cell's use of it. Cells are reused by position in `RefreshTasks`, hence every visible part
    // is set here, whatever the cell showed before.
    void Init(ActivityTreasureData& shown) {
        data = &shown;
        const auto& task = shown.GetTask();
        const ActivityTreasureTaskCfg& cfg = shown.GetActivityTreasureTaskCfg();
        imgIcon->SetSprite(task->GetIcon());
        textTitle->SetText(task->GetShortDesc() + shown.GetTargetName());
        textDesc->SetText(task->GetLongDesc() + shown.GetTargetDesc());
        textCount->SetText(std::to_string(cfg.task0_exp));
        // Progress and target are two separate texts: one completion out of three shows as "1"
        // followed by "/3".
        textProgress->SetText(std::to_string(shown.GetProgress()));
        textProgress1->SetText("/" + std::to_string(cfg.count));
        okGo->SetActive(shown.IsFinished());
        // The opposite of the finished mark set just above, so exactly one of the two is on.
        // Swapping the lines would read the state of the previous mission.
        btnGo->SetActive(!okGo->IsActiveSelf());
    }

    ActivityTreasureData* GetData() const { return data; }

private:
    HANDLER(OnClickGoto);

    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Text> textTitle{this, "textTitle"};
    Bound<Text> textDesc{this, "textDesc"};
    Bound<Text> textProgress{this, "textProgress"};
    Bound<Text> textProgress1{this, "textProgress1"};
    Bound<Node> okGo{this, "okGo"};
    Bound<Node> btnGo{this, "btnGo"};

    ActivityTreasureData* data = nullptr;
};

// Closes the pass before going to the task, so the dialog does not cover the place the player is
// led to. The local shared pointer keeps the task alive through the closing, even if its mission
// is dropped meanwhile.
void ActivityTreasureTaskItem::OnClickGoto() {
    if (!data) return;
    const std::shared_ptr<Task> task = data->GetTask();
    UIPage::ClosePage("ActivityTreasureDialog");
    if (task) task->GotoFinish();
}

REGISTER_COMPONENT(ActivityTreasureTaskItem);

// --- a reward of a level --------------------------------------------------------------------

class ActivityTreasureRewardItem : public ClaimableRewardCell {
public:
    // Stores what identifies the reward but not its status. `RefreshStatus` and `Claim` put these
    // values to the running pass each time, so the cell holds no copy of the claim state that
    // could go stale.
    void Init(const RewardData& reward, int rowLevel, bool isAdv, const std::string& rowId) {
        data = reward;
        level = rowLevel;
        isAdvTag = isAdv;
        id = rowId;
        textCount->SetText("x" + Tools::ToDisplayUnit(reward.propNum));
        RefreshStatus();
    }

    // Redraws the prop and its state from the pass. Without a running pass the cell keeps its last
    // look. `Claimed` and `None` both fall to the default and show as collected.
    void RefreshStatus() override {
        ActivityTreasure* pass = Mgr().GetActivityTreasure();
        if (!pass) return;
        propItem->InitPropItem(data.propType, data.param)->SetPropNum(data.propNum);
        switch (pass->GetRewardStatus(id, level, isAdvTag)) {
            case ActivityTreasureRewardStatus::Locked: ShowState(RewardState::Locked); break;
            case ActivityTreasureRewardStatus::CanClaim: ShowState(RewardState::CanCollect); break;
            default: ShowState(RewardState::Collected); break;
        }
    }

    void ShowFlyEffect() {
        if (State() != RewardState::CanCollect) return;
        propItem->ShowFlyEffect();
        RefreshStatus();
    }

private:
    bool Claim() override {
        ActivityTreasure* pass = Mgr().GetActivityTreasure();
        // `ClaimReward` answers an empty optional when nothing was granted, which makes the result
        // false; a granted reward makes it true. The pass checks the status itself, so a cell with
        // an outdated look cannot claim twice.
        return pass && pass->ClaimReward(id, level, isAdvTag, true);
    }

    RewardData data;
    int level = 0;
    bool isAdvTag = false;
    std::string id;
};

REGISTER_COMPONENT(ActivityTreasureRewardItem);

// --- a level --------------------------------------------------------------------------------

class ActivityTreasureRewardGroupItem : public Component {
public:
    // Subscribes at most once, however often the row is enabled. With no pass running the flag
    // stays false, so the next enable tries again.
    void OnEnable() override {
        ActivityTreasure* pass = Mgr().GetActivityTreasure();
        if (!pass || eventTag) return;
        eventTag = true;
        events.On(*pass, ActivityTreasure::Event::DataStatusChanged, this,
                  &ActivityTreasureRewardGroupItem::ResetShow);
        events.On(*pass, ActivityTreasure::Event::ClaimRewardAll, this,
                  &ActivityTreasureRewardGroupItem::ResetShow);
    }
    void OnDisable() override { Clear(); }
    void OnDestroy() override { Clear(); }

    // One row class serves the heading and the levels: a negative index makes it the heading, zero
    // and above a position in the pass's reward table. The list reuses rows, so an index can
    // change during a row's life.
    void UpdateItem(int newIndex) {
        index = newIndex;
        ResetShow();
    }

    // Redraws the whole row from the pass. With the player at level 4, the row of level 4 has its
    // line lit and no mask, level 5 is masked and carries the next-level tag, and level 6 is
    // masked without a tag.
    void ResetShow() {
        ActivityTreasure* pass = Mgr().GetActivityTreasure();
        if (!pass) return;
        textPrice->SetText(IAPMgr::DollarText(pass->GetPrice()));
        const bool isTitle = index < 0;
        titleGo->SetActive(isTitle);
        infoGo->SetActive(!isTitle);
        // Both are switched off before the branches because the heading returns early and a
        // missing table row does too; a reused row would otherwise keep the mask or tag of its
        // former level.
        maskGo->SetActive(false);
        lockGroupGo->SetActive(false);
        if (isTitle) {
            // The heading's lock stands for the advanced track as a whole and goes once that track
            // is bought.
            lockGo->SetActive(!pass->IsBuyAdv());
            return;
        }
        const ActivityTreasureRewardCfg* cfg = pass->GetActivityTreasureRewardCfgByIndex(index);
        if (!cfg) return;
        const int level = pass->GetLevel(0);
        textLevel->SetText(std::to_string(cfg->level));
        maskGo->SetActive(level < cfg->level);
        lockGroupGo->SetActive(level + 1 == cfg->level);
        // The next level's tag reaches over its neighbours.
        if (lockGroupGo->IsActiveSelf()) GetNode()->SetAsLastSibling();
        // The order is fixed: the free reward first, the advanced one second. Both are read by
        // position, so a list for an existing level must hold two entries.
        const RewardList rewards = pass->GetRewardDatas(index);
        normalRewardItem->Init(rewards[0], cfg->level, false, cfg->id);
        advRewardItem->Init(rewards[1], cfg->level, true, cfg->id);
        lineVGo->SetActive(level >= cfg->level);
        levelBgGo->SetActive(!lineVGo->IsActiveSelf());
        // The manager works out how much of this level's segment is filled, so neighbouring rows
        // join into one continuous track.
        imgLineProgress->SetFillAmount(Mgr().GetProgressByLevel(cfg->level));
    }

    // The flag must fall together with the subscriptions. If it stayed true, the next `OnEnable`
    // would return early and the row would no longer follow the pass.
    void Clear() {
        events.Clear();
        eventTag = false;
    }

    int Index() const { return index; }
    ActivityTreasureRewardItem& NormalItem() const { return *normalRewardItem; }
    ActivityTreasureRewardItem& AdvItem() const { return *advRewardItem; }

private:
    Bound<ActivityTreasureRewardItem> normalRewardItem{this, "normalRewardItem"};
    Bound<ActivityTreasureRewardItem> advRewardItem{this, "advRewardItem"};
    Bound<Image> imgLineProgress{this, "imgLineProgress"};
    Bound<Node> infoGo{this, "infoGo"};
    Bound<Node> maskGo{this, "maskGo"};
    Bound<Node> lockGo{this, "lockGo"};
    Bound<Node> titleGo{this, "titleGo"};
    Bound<Text> textLevel{this, "textLevel"};
    Bound<Node> lineVGo{this, "lineVGo"};
    Bound<Node> levelBgGo{this, "levelBgGo"};
    Bound<Text> textPrice{this, "textPrice"};
    Bound<Node> lockGroupGo{this, "lockGroupGo"};

    // Until the first `UpdateItem` the row counts as the heading, so an early redraw does not look
    // up a table row.
    int index = -1;
    /// Subscribed to the pass, while the row is active.
    bool eventTag = false;
    Subscriptions events;
};

REGISTER_COMPONENT(ActivityTreasureRewardGroupItem);

// --- the pass -------------------------------------------------------------------------------

class ActivityTreasureDialog : public UIPage {
public:
    // Keeps the knob position and the tab outline as the layout gives them, before `ChangeShow`
    // alters either. Reading them later could pick up a mirrored position or an outline of zero.
    void OnCreate() override {
        UIPage::OnCreate();
        listAdapterBg->Fill<Node>(kBackgroundRows,
                                  [](Node& row, int i) { row.SetAlpha(i % 2 == 0 ? 1.0f : 0.0f); });
        initTogglePos = toggleSelectGo->GetNode()->LocalPosition();
        tabOutline = toggleTextTask->Style().outline;
        // Carries the reward list's scroll over to the stripes, so both lists reach their top and
        // bottom together.
        listAdapter->onValueChanged.Set(
            this, [this](Vec2 position) { listAdapterBg->SetNormalizedPosition(position); });
    }

    // Each showing starts on the missions tab and allows one automatic scroll of the levels again.
    // The old subscriptions are cleared before new ones are made, so refreshing an open page does
    // not double its handlers.
    void Refresh() override {
        isTaskTag = true;
        isCanScrollTo = true;
        activityTreasure = Data<ActivityTreasure*>();
        if (!activityTreasure) return;
        textEndTimeDesc->SetText(Localization::Get("end_time_in") + ": ");
        events.Clear();
        events.On(*activityTreasure, ActivityTreasure::Event::TaskRefreshCountDown, this,
                  &ActivityTreasureDialog::EventRefreshCountDown);
        events.On(*activityTreasure, ActivityTreasure::Event::DataStatusChanged, this,
                  &ActivityTreasureDialog::EventDataStatusChanged);
        events.On(*activityTreasure, ActivityTreasure::Event::RefreshTask, this,
                  &ActivityTreasureDialog::RefreshTasks);
        ChangeShow();
        RefreshTasks();
        RefreshRewards();
        RefreshBtnShow();
        redPointGo->SetActive(activityTreasure->IsCanClaimReward());
    }

    // Ends the subscriptions, so a hidden page no longer reacts to the pass's ticks; `Refresh`
    // makes them anew. The mission cells are switched off but kept in `taskItems` for the next
    // showing.
    void Hide() override {
        UIPage::Hide();
        events.Clear();
        for (ActivityTreasureTaskItem* item : taskItems) item->SetActive(false);
        Tweens::Kill(this);
    }

    ActivityTreasure* GetactivityTreasure() const { return activityTreasure; }

private:
    void ChangeShow() {
        taskGo->SetActive(isTaskTag);
        rewardGo->SetActive(!isTaskTag);
        refreshGo->SetActive(isTaskTag);
        const Vec2 knob = initTogglePos;
        // The layout's position is the missions side and the rewards side is its mirror image
        // about the parent's origin: a knob at x = -60 moves to x = 60, at the same height.
        toggleSelectGo->GetNode()->SetLocalPosition(isTaskTag ? knob : Vec2{-knob.x, knob.y});
        if (!isTaskTag) RefreshRewards();
        // Copies the label's style, changes the outline alone and writes it back, so the other
        // settings of the style survive.
        const auto mark = [this](Text& label, bool isOn) {
            TextStyle style = label.Style();
            style.outline = isOn ? tabOutline : 0;
            label.SetStyle(style);
            label.SetColor(isOn ? Color::White() : grayColor);
        };
        mark(*toggleTextTask, isTaskTag);
        mark(*toggleTextReward, !isTaskTag);
        // Scrolls on the first switch to the rewards in a showing; later switches do not, so the
        // list is not pulled away from where the player left it. It comes after the list has been
        // filled above, since there must be rows to scroll to.
        if (!isTaskTag && isCanScrollTo) {
            isCanScrollTo = false;
            // At level 10 the list starts at row 7. At level 2 the difference is -1, which the
            // lower bound turns into row 0.
            const int row = std::max(activityTreasure->GetLevel(0) - kRowsAboveCurrent, 0);
            listAdapter->ScrollIndexToStart(row, kScrollSeconds);
        }
    }

    // Brings the missions and the figures beside them up to date. Runs on opening, after
    // experience is bought and whenever the pass renews its missions.
    void RefreshTasks() {
        const auto& missions = activityTreasure->GetDatas();
        // Cells are cloned when there are too few and never destroyed here. After a drop from five
        // missions to three, the last two cells are hidden by the loop below and wait for reuse.
        while (taskItems.size() < missions.size()) {
            Node* made = Layout::Clone(*taskItemPrefab->GetNode(), &*taskContens);
            taskItems.push_back(made->Get<ActivityTreasureTaskItem>());
        }
        for (size_t i = 0; i < taskItems.size(); ++i) {
            taskItems[i]->SetActive(i < missions.size());
            if (i < missions.size()) taskItems[i]->Init(*missions[i]);
        }
        textProgress->SetText(fmt::format("{}/{}", activityTreasure->GetShowExp(),
                                          ActivityTreasureMgr::ExpShowMaxValue));
        textLevel->SetText(std::to_string(activityTreasure->GetLevel(0)));
        textBuyExpCost->Show(PropType::Diamond, activityTreasure->GetBuyExpSpendDiamond());
        textTaskRefreshTime->SetText(
            Tools::FormatTime(activityTreasure->GetTaskRefreshCountDown(), false));
        textEndTime->SetText(Tools::FormatTimeDayMinuteSecDesc(activityTreasure->GetEndTime()));
        ResetProgress();
    }

    // The heading sits outside the recycled list, so it is updated separately with the index that
    // marks it as heading.
    void RefreshRewards() {
        listAdapter->Fill<ActivityTreasureRewardGroupItem>(activityTreasure->GetRewardIndex());
        titleItem->UpdateItem(-1);
    }

    void RefreshBtnShow() {
        // The row of buttons centres the one that is left.
        btnClaimAll->SetActive(activityTreasure->IsCanClaimReward());
        btnBuyAdv->SetActive(!activityTreasure->IsBuyAdv());
    }

    /// The bar runs from what it last showed to where the player stands, through the end of the
    /// bar for each level crossed.
    void ResetProgress() {
        Image* fill = expBar->FillImage();
        // Stops a run still going, which would otherwise keep writing the fill amount against the
        // value or the tween set below.
        Tweens::Kill(fill);
        ActivityTreasureVo& record = activityTreasure->GetDataVo();
        const int shown = activityTreasure->GetShowExp();
        const int level = activityTreasure->GetLevel(0);
        // The cast comes before the division; in integers, 100 / 400 would be 0 instead of 0.25.
        const float to = float(shown) / ActivityTreasureMgr::ExpShowMaxValue;
        // Nothing new to show: the bar is put in place without a run, and the save is not marked
        // dirty.
        if (record.lastShowLevel == level && record.lastShowExp == shown) {
            fill->SetFillAmount(to);
            return;
        }
        fill->SetFillAmount(float(record.lastShowExp) / ActivityTreasureMgr::ExpShowMaxValue);
        if (record.lastShowLevel == level) {
            Tweens::Fill(fill, to, kBarSeconds);
        } else if (record.lastShowLevel < level) {
            // The second run starts from the first one's completion, so the two do not move the
            // same bar at once. The callback captures the image and the target by value and needs
            // nothing from the dialog.
            Tweens::Fill(fill, 1, kBarSeconds).OnComplete([fill, to] {
                AudioMgr::PlaySound(SoundDefine::PassLevelUp);
                fill->SetFillAmount(0);
                Tweens::Fill(fill, to, kBarSeconds);
            });
        }
        // Written as the run starts, not when it ends, so closing the page halfway does not replay
        // the same gain at the next opening.
        record.lastShowExp = shown;
        record.lastShowLevel = level;
        Game::user->MarkDataDirty();
    }

    // The event carries the seconds until the missions renew. A missing parameter or one of
    // another type leaves that text alone, but the end time is still updated.
    void EventRefreshCountDown(const IEventParam* param) {
        if (const auto* seconds = param ? param->As<int64_t>() : nullptr) {
            textTaskRefreshTime->SetText(Tools::FormatTime(*seconds, false));
        }
        textEndTime->SetText(Tools::FormatTimeDayMinuteSecDesc(activityTreasure->GetEndTime()));
        // Comes after the end time is written, because in the `Rewarded` state it replaces that
        // text with zeros.
        CheckHide();
    }

    // Follows the pass through its end. Once ended, the purchase page goes first, as it may stand
    // on top, then this one, and a notice tells the player why. While rewards are still waiting,
    // the page stays open with its clock at zero.
    void CheckHide() {
        switch (activityTreasure->GetActivityState()) {
            case ActivityState::Ended:
                UIPage::ClosePage("ActivityTreasureBuyDialog");
                Close();
                ConfirmDialog::ShowOnlyOkBtn(Localization::Get("common_activity_end"), [](bool) {});
                break;
            case ActivityState::Rewarded: textEndTime->SetText("00:00:00"); break;
            default: break;
        }
    }

    void EventDataStatusChanged() {
        textLevel->SetText(std::to_string(activityTreasure->GetLevel(0)));
        RefreshBtnShow();
        CheckHide();
        // `CheckHide` may just have closed the page; the bar must not start a run then, nor record
        // figures as shown that the player did not see.
        if (!isActive()) return;
        textProgress->SetText(fmt::format("{}/{}", activityTreasure->GetShowExp(),
                                          ActivityTreasureMgr::ExpShowMaxValue));
        ResetProgress();
        redPointGo->SetActive(activityTreasure->IsCanClaimReward());
    }

    HANDLER(OnToggleClicked);
    HANDLER(AddExpClicked);
    HANDLER(OnBuyAdvClicked);
    HANDLER(OnClaimAll);
    HANDLER(OnInfoClicked);

    Bound<ActivityTreasureRewardGroupItem> titleItem{this, "titleItem"};
    Bound<RecyclingList> listAdapter{this, "listAdapter"};
    Bound<RecyclingList> listAdapterBg{this, "listAdapterBg"};
    Bound<ActivityTreasureTaskItem> taskItemPrefab{this, "taskItemPrefab"};
    Bound<Node> taskContens{this, "taskContens"};
    Bound<Node> taskGo{this, "taskGo"};
    Bound<Node> rewardGo{this, "rewardGo"};
    Bound<Node> refreshGo{this, "refreshGo"};
    Bound<Text> textProgress{this, "textProgress"};
    Bound<Text> textLevel{this, "textLevel"};
    Bound<ProgressBar> expBar{this, "expBar"};
    Bound<Price> textBuyExpCost{this, "textBuyExpCost"};
    Bound<Text> textEndTime{this, "textEndTime"};
    Bound<Text> textEndTimeDesc{this, "textEndTimeDesc"};
    Bound<Text> textTaskRefreshTime{this, "textTaskRefreshTime"};
    Bound<Image> toggleSelectGo{this, "toggleSelectGo"};
    Bound<Text> toggleTextTask{this, "toggleTextTask"};
    Bound<Text> toggleTextReward{this, "toggleTextReward"};
    Bound<Node> btnBuyAdv{this, "btnBuyAdv"};
    Bound<Node> btnClaimAll{this, "btnClaimAll"};
    Bound<Node> redPointGo{this, "redPointGo"};

    // Clones under `taskContens`, matched to missions by position; there may be more of them than
    // missions.
    std::vector<ActivityTreasureTaskItem*> taskItems;
    Vec2 initTogglePos;
    float tabOutline = 0;
    bool isTaskTag = true;
    // True until the levels have been scrolled to the player's row in this showing.
    bool isCanScrollTo = true;
    const Color grayColor{0.71f, 0.71f, 0.71f, 1};
    ActivityTreasure* activityTreasure = nullptr;
    Subscriptions events;
};

void ActivityTreasureDialog::OnToggleClicked() {
    // Blocks one direction only: from the rewards back to the missions once the period is over. A
    // player still on the missions tab at that moment can switch to the rewards.
    if (activityTreasure->GetActivityState() == ActivityState::Rewarded && !isTaskTag) {
        // The missions are over: only the rewards are left to see.
        TipMgr::Show(Localization::Get("common_activity_end"));
        return;
    }
    isTaskTag = !isTaskTag;
    ChangeShow();
}

// The purchase runs from the prompt's answer, which may come much later, so the pass and the price
// shown are captured and the conditions are tested again then.
void ActivityTreasureDialog::AddExpClicked() {
    ActivityTreasure* pass = activityTreasure;
    const int spendDiamond = pass->GetBuyExpSpendDiamond();
    PromptDialog::ShowTip(Localization::Format("ActivityTreasureDialog_buyPrompt", spendDiamond,
                                               ActivityTreasureMgr::BuyAddExpValue),
                          [this, pass, spendDiamond] {
                              // The pass may have ended or been replaced while the prompt was
                              // open; the captured pointer is compared before it is used.
                              if (Mgr().GetActivityTreasure() != pass) return;
                              if (!Game::user->IsDiamondEnough(spendDiamond, true, false)) return;
                              if (!pass->BuyExp()) return;
                              // The experience is bought even if the page has closed meanwhile.
                              // Redrawing needs the page open and still showing the same pass.
                              if (isActive() && activityTreasure == pass) RefreshTasks();
                          });
}

void ActivityTreasureDialog::OnBuyAdvClicked() {
    if (!activityTreasure->IsBuyAdv())
        UIPage::ShowPage("ActivityTreasureBuyDialog", activityTreasure);
}

void ActivityTreasureDialog::OnClaimAll() {
    const RewardList granted = activityTreasure->ClaimRewardAll();
    // An empty answer means nothing could be claimed, and no rewards dialog is shown for it.
    if (!granted.empty()) ShowRewardsDialog::ShowRewards(granted, true);
}

void ActivityTreasureDialog::OnInfoClicked() {
    FuncDetailsDialog::Show(Localization::Get("ActivityTreasureDialog_info_title"),
                            Localization::Get("ActivityTreasureDialog_info_desc"));
}

REGISTER_COMPONENT(ActivityTreasureDialog);

// --- the advanced track's purchase ----------------------------------------------------------

class ActivityTreasureRewardItem1 : public Component {
public:
    // Shows a reward for preview: unlike the cells of the level list, it has no claim state and
    // does not consult the pass.
    void UpdateItem(const RewardData& reward) {
        rewardData = reward;
        propItem->InitPropItem(reward.propType, reward.param)->SetPropNum(reward.propNum);
        textCount->SetText("x" + Tools::ToDisplayUnit(reward.propNum));
    }

private:
    Bound<PropItem> propItem{this, "propItem"};
    Bound<Text> textCount{this, "textCount"};

    RewardData rewardData;
};

REGISTER_COMPONENT(ActivityTreasureRewardItem1);

class ActivityTreasureBuyDialog : public UIPage {
public:
    // Splits the advanced track into what the purchase would pay for levels already reached and
    // what is still to be earned. A side without rewards loses its description and the list's
    // parent node, so no empty frame remains: with no level reached, just the second part shows.
    void Refresh() override {
        activityTreasure = Data<ActivityTreasure*>();
        if (!activityTreasure) return;
        RewardList list1;
        RewardList list2;
        activityTreasure->GetAdvLevelRewards(list1, list2);
        desc1Go->SetActive(!list1.empty());
        desc2Go->SetActive(!list2.empty());
        listAdapter1->GetNode()->Parent()->SetActive(!list1.empty());
        listAdapter2->GetNode()->Parent()->SetActive(!list2.empty());
        listAdapter1->Fill<ActivityTreasureRewardItem1>(list1);
        listAdapter2->Fill<ActivityTreasureRewardItem1>(list2);
        textPrice->SetText(IAPMgr::DollarText(activityTreasure->GetPrice()));
        textValue->SetText(std::to_string(activityTreasure->GetValue()));
    }

private:
    HANDLER(OnBuyClicked);

    Bound<RecyclingList> listAdapter1{this, "listAdapter1"};
    Bound<RecyclingList> listAdapter2{this, "listAdapter2"};
    Bound<Node> desc1Go{this, "desc1Go"};
    Bound<Node> desc2Go{this, "desc2Go"};
    Bound<Text> textPrice{this, "textPrice"};
    Bound<Text> textValue{this, "textValue"};
    Bound<Node> apiBtnBuy{this, "apiBtnBuy"};

    ActivityTreasure* activityTreasure = nullptr;
};

void ActivityTreasureBuyDialog::OnBuyClicked() {
    // The dialog sells the pass it shows, and only while that is the one that runs.
    if (!activityTreasure || activityTreasure != Mgr().GetActivityTreasure()) return;
    // The callback captures nothing from the dialog, because the store may answer after this page
    // has gone. It closes the page by name and runs once payment has gone through, so an abandoned
    // purchase leaves the dialog open.
    Mgr().PurchaseAdv([] {
        AudioMgr::PlaySound(SoundDefine::PassUnlocked);
        UIPage::ClosePage("ActivityTreasureBuyDialog");
    });
}

REGISTER_COMPONENT(ActivityTreasureBuyDialog);
