// The exchange's entry in the side bar, its task dialog, its shop, the dialog that sells tickets
// for diamonds and the prompt that makes up a price's missing tickets.

#include <algorithm>
#include <vector>

#include "activities/exchange/activity_exchange_mgr.h"
#include "activities/ui/activity_side_bar.h"
#include "activities/ui/task_line_rows.h"
#include "config/activity_tables.h"
#include "engine/resources/resources.h"
#include "islands/task/task.h"
#include "rewards/prop_type.h"
#include "rewards/reward_manager.h"
#include "rewards/ui/prop_item.h"
#include "rewards/ui/reward_fly.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/ui/buy_prop_dialog.h"
#include "ui/dialogs/confirm_dialog.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/effects/looping.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"
#include "ui/widgets/scale_button.h"

namespace {

ActivityExchangeMgr& Mgr() {
    return *Game::activityExchangeMgr;
}

constexpr std::string_view kItemLayout = "UI/ActivityExchange/ActivityExchangeItem";
// Taken off the order of a finished line when rows are sorted. It puts finished lines first as
// long as the orders of any two lines differ by less than this.
constexpr int kFinishedFirst = 1000;
constexpr float kFlyScale = 0.6f;
constexpr int kSpreadFlight = 10;

void Jelly(Node* node) {
    BhvScalePingPong::ScaleJellyEffect(node, 1.1f, 0.9f, 1, 0.15f);
}

/// A copy of a ticket's picture that flies from one place of the screen to another, and bounces
/// what it lands on.
void FlyTicket(Node& layer, const Sprite* sprite, Vec2 from, Node& target, int spread,
               float scale = 1) {
    // The flying picture is a node of its own under the layer, so it does not depend on the row or
    // dialog it started from, only on the layer.
    Node* holder = layer.AddChild("ticketFlight");
    auto* image = holder->Add<Image>();
    image->SetSprite(sprite);
    image->SetNativeSize();
    holder->SetScale(scale);
    holder->SetWorldPosition(from);
    // The target may be destroyed during the flight. The handle is tested on landing, so the
    // bounce is skipped then, while the picture is removed either way.
    const Handle<Node> landing = &target;
    RewardFly::FlyTo(holder, from, target.WorldPosition(), spread, [holder, landing] {
        holder->Destroy();
        if (landing) Jelly(landing.Get());
    });
}

}  // namespace

// --- the side bar's entry -------------------------------------------------------------------

class ActivityExchangeEntry : public ActivityTimedEntry {
public:
    // The closing Refresh draws the present state at once, since the events only report later
    // changes. OnDisable drops all three subscriptions by owner.
    void OnEnable() override {
        Mgr().On(ActivityExchangeMgr::Event::StartActivity, this, &ActivityExchangeEntry::Refresh);
        Mgr().On(ActivityExchangeMgr::Event::EndActivity, this, &ActivityExchangeEntry::Refresh);
        Mgr().On(ActivityExchangeMgr::Event::RefreshCountDown, this,
                 &ActivityExchangeEntry::Refresh);
        Refresh();
    }
    void OnDisable() override { Mgr().OffOwner(this); }

private:
    void Refresh() {
        if (!Mgr().HasActivity()) {
            SetActive(false);
            return;
        }
        // Refresh runs on each countdown event, about once a second, hence the variant that logs
        // once.
        EventAnalyticsMgr::LogEventOnce("activity_show", "activity_type",
                                        ActivityExchangeMgr::LogEventKey);
        // Once the tasks are over the shop stays open: the entry counts down to its closing, as
        // the shop does, since "Ended" would send the player away from tickets still to spend.
        const bool isShopPhase = Mgr().GetActivityState() == ActivityState::Rewarded;
        ShowCountdown(isShopPhase ? Mgr().CountDown() : Mgr().TaskEndCountDown());
        // Updated with the countdown rather than on a claim, so the dot can lag behind a claim
        // until the next tick.
        objRedPoint->SetActive(Mgr().IsShowRedPoint());
    }

    HANDLER(OnEnterClicked);
};

void ActivityExchangeEntry::OnEnterClicked() {
    UIPage::ShowPage("ActivityExchangeDialog");
    EventAnalyticsMgr::LogEventOnce("activity_click", "activity_type",
                                    ActivityExchangeMgr::LogEventKey);
}

REGISTER_COMPONENT(ActivityExchangeEntry);

namespace {

/// Below the mini-games, above the offers that stay for weeks.
constexpr int kExchangeOrder = 84;

}  // namespace

// The entry is listed only while HasActivity holds. The watched events are the start and the end,
// the points where that answer changes; the countdown is left to the entry itself.
ACTIVITY_SIDE_ENTRY(
    Exchange, {.order = kExchangeOrder,
               .layout = "UI/ActivityExchange/ActivityExchangeEntry",
               .running =
                   [] {
                       return Mgr().HasActivity() ? ActivitySideRegistration::Always()
                                                  : ActivitySideRegistration::Ids{};
                   },
               .watch =
                   [] {
                       return ActivitySideRegistration::Watches{
                           {Game::activityExchangeMgr, ActivityExchangeMgr::Event::StartActivity},
                           {Game::activityExchangeMgr, ActivityExchangeMgr::Event::EndActivity}};
                   }});

// --- a task line ----------------------------------------------------------------------------

/// One task line of the exchange: its current step, how far it has come, and the tickets it pays.
class ActivityExchangeItem : public Component {
public:
    using RewardCall = std::function<void(ActivityExchangeItem&)>;

    // Called again on the same row when its line moves on, so each widget is set anew here and
    // nothing of the previous step remains. The task must not be null.
    void InitItem(std::shared_ptr<Task> shownTask, RewardCall call) {
        task = std::move(shownTask);
        rewardCall = std::move(call);
        const RewardList rewards = task->GetTaskReward();
        rewardData = rewards.empty() ? RewardData{} : rewards.front();
        textTitle->SetText(task->GetLongDesc());
        textCount->SetText("x" + Tools::ToDisplayUnit(rewardData.propNum));
        propItem->InitPropItem(rewardData.propType, rewardData.param)
            ->SetPropNum(rewardData.propNum);
        const BigDouble progress = task->GetProgress();
        const BigDouble target = task->GetTarget();
        // A target of zero gives an empty bar instead of a division by zero; 3 of 12 gives 0.25.
        imgProgress->SetValue(target > 0 ? (progress / target).ToDouble() : 0.0);
        textProgress->SetText(Tools::ToDisplayUnit(progress) + "/" + Tools::ToDisplayUnit(target));
        const bool isFinished = task->IsFinished();
        // Exactly one of the two buttons shows: claim when the task is finished, go when it is
        // not.
        objbtnReward->SetActive(isFinished);
        objbtnGo->SetActive(!isFinished);
    }

    /// Shown exactly while its task is not discarded.
    void CheckHide() { GetNode()->SetActive(!task->IsDiscard()); }
    Vec2 GetItemPos() const { return itemGo->WorldPosition(); }
    const std::shared_ptr<Task>& GetTask() const { return task; }
    // Read from the task, so InitItem must have run before the row is sorted or looked up.
    int Order() const { return task->DataVo()->taskLineIndex; }

private:
    HANDLER(OnGoClicked);
    HANDLER(OnRewardClicked);

    Bound<PropItem> propItem{this, "propItem"};
    Bound<ProgressBar> imgProgress{this, "imgProgress"};
    Bound<Text> textProgress{this, "textProgress"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Text> textTitle{this, "textTitle"};
    Bound<Node> objbtnGo{this, "objbtnGo"};
    Bound<Node> objbtnReward{this, "objbtnReward"};
    Bound<Node> itemGo{this, "itemGo"};

    RewardCall rewardCall;
    RewardData rewardData;
    // Shared with the manager, so the row can still read its task after the manager has dropped it
    // from its map.
    std::shared_ptr<Task> task;
};

REGISTER_COMPONENT(ActivityExchangeItem);

void ActivityExchangeItem::OnGoClicked() {
    UIPage::ClosePage("ActivityExchangeDialog");
    task->GotoFinish();
}

void ActivityExchangeItem::OnRewardClicked() {
    // Tested again at the tap, because the row shows the state of its last InitItem and the task
    // may have been discarded since.
    if (!task->IsFinished() || task->IsDiscard()) return;
    // The row may be gone once the call returns; the task it showed is not.
    const std::shared_ptr<Task> claimed = task;
    if (rewardCall) rewardCall(*this);
    EventAnalyticsMgr::LogEvent("activityExchange_activity_claimed", "task_id",
                                claimed->GetTaskId());
}

// --- the task dialog ------------------------------------------------------------------------

/// The task lines of the running exchange, finished ones first, with the tickets held.
class ActivityExchangeDialog : public UIPage {
public:
    // Brings the rows in line with the live tasks and then sorts, which also hides discarded ones.
    // ShowTickets and OnCountDown are called directly at the end so that the page is complete
    // before the first event arrives.
    void Refresh() override {
        SyncTaskLineRows(items, Mgr().DictTasks(), objContent.Get(), kItemLayout,
                         [this](ActivityExchangeItem& row) { ItemGetReward(row); });
        SortItems();

        // Refresh can run more than once while the page is open; without clearing, each handler
        // would be subscribed again.
        events.Clear();
        events.On(Mgr(), ActivityExchangeMgr::Event::TicketCountChanged, this,
                  &ActivityExchangeDialog::ShowTickets);
        events.On(Mgr(), ActivityExchangeMgr::Event::RefreshCountDown, this,
                  &ActivityExchangeDialog::OnCountDown);
        ShowTickets();
        OnCountDown();
    }

    void Hide() override {
        UIPage::Hide();
        events.Clear();
    }

    // Null when the line has no row, as after its last step has been claimed.
    ActivityExchangeItem* GetItem(int order) const {
        const auto found = std::ranges::find_if(
            items, [order](const ActivityExchangeItem* item) { return item->Order() == order; });
        return found == items.end() ? nullptr : *found;
    }

private:
    void ShowTickets() { textCount->SetText(std::to_string(Mgr().TicketCount())); }

    void OnCountDown() {
        // The countdown event also arrives in the tick that ends the activity, so this is where an
        // open dialog notices the end.
        if (!Mgr().HasActivity()) return ShowEnded();
        textTime->SetText(Mgr().GetShowTime());
        textTimtDesc->SetText(Mgr().GetShowTimeDesc());
        // In the shop phase the rows stay only while something can still be claimed; after that
        // the end prompt takes their place. During the task phase the rows stay even when every
        // line is done.
        const bool isOver =
            Mgr().GetActivityState() == ActivityState::Rewarded && !Mgr().IsShowRedPoint();
        endPromptGo->SetActive(isOver);
        objRows->SetActive(!isOver);
    }

    /// The activity is over: the player is told, and every page of it closes.
    void ShowEnded() {
        // Unsubscribing comes first, so that no further event can bring up the message a second
        // time while the pages close.
        events.Clear();
        ConfirmDialog::ShowOnlyOkBtn(Localization::Get("common_activity_end"), [](bool) {});
        for (const char* page :
             {"ActivityExchangeDialog", "ActivityExchangeShopAddTicketDialog",
              "ActivityExchangeShopDialog", "ActivityExchangeShopPromptDialog"}) {
            // The shop and its dialogs may or may not be open on top of this page, so each is
            // tested before it is closed.
            if (UIPage::IsOpen(page)) UIPage::ClosePage(page);
        }
    }

    void SortItems() {
        const auto key = [](const ActivityExchangeItem* item) {
            return item->Order() - (item->GetTask()->IsFinished() ? kFinishedFirst : 0);
        };
        std::ranges::stable_sort(items, {}, key);
        for (size_t place = 0; place < items.size(); ++place) {
            // The vector's order alone changes nothing on the screen; the sibling index carries it
            // over to the nodes.
            items[place]->GetNode()->SetSiblingIndex(int(place));
            items[place]->CheckHide();
        }
    }

    void ItemGetReward(ActivityExchangeItem& item) {
        // Taken before the claim, since the row may be destroyed below and the flight still needs
        // its starting point.
        const Vec2 from = item.GetItemPos();
        const std::shared_ptr<Task> next = Mgr().ClaimTask(item.Order());
        // The counter has already changed by now, through the ticket event sent inside ClaimTask;
        // the flight is only for show.
        FlyTicket(*GetNode(), propItem->GetSprite(), from, *btnShopGo, 1);
        const bool isExchangePhase = Mgr().GetActivityState() == ActivityState::Rewarded;
        // The row goes when the line is done, and also when the shop phase has begun and the next
        // step is unfinished, since that step can no longer earn anything. Otherwise the same row
        // shows the next step.
        if (!next || (isExchangePhase && !next->IsFinished())) {
            // Removed from the list before its node is destroyed, because SortItems goes through
            // these raw pointers right afterwards.
            std::erase(items, &item);
            item.GetNode()->Destroy();
        } else {
            item.InitItem(next, [this](ActivityExchangeItem& row) { ItemGetReward(row); });
        }
        SortItems();
        // Claiming the last finished task in the shop phase must swap the rows for the end prompt
        // at once rather than at the next tick.
        OnCountDown();
    }

    HANDLER(OnShopClicked);
    HANDLER(OnInfoClicked);

    Bound<Node> objContent{this, "objContent"};
    Bound<Node> objRows{this, "objRows"};
    Bound<Text> textTime{this, "textTime"};
    Bound<Text> textTimtDesc{this, "textTimtDesc"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Image> propItem{this, "propItem"};
    Bound<Node> btnShopGo{this, "btnShopGo"};
    Bound<Node> endPromptGo{this, "endPromptGo"};

    // These pointers do not own the rows, which live on their nodes; a row has to leave this list
    // before its node is destroyed.
    std::vector<ActivityExchangeItem*> items;
    Subscriptions events;
};

REGISTER_COMPONENT(ActivityExchangeDialog);

void ActivityExchangeDialog::OnShopClicked() {
    UIPage::ShowPage("ActivityExchangeShopDialog");
}

void ActivityExchangeDialog::OnInfoClicked() {
    FuncDetailsDialog::Show(Localization::Get("ActivityExchangeDialog_title"),
                            Localization::Get("ActivityExchangeDialog_desc"));
}

// --- a good of the shop ---------------------------------------------------------------------

/// One good of the shop: what it gives, how often it has been bought, and its price.
class ActivityExchangeShopItem : public Component {
public:
    // Keeps a copy of the good instead of a reference into the manager's list, which is emptied
    // when the activity ends.
    void UpdateItem(const ActivityExchangeShopData& good) {
        data = good;
        const RewardList rewards = data->GetRewardDatas();
        rewardData = rewards.empty() ? RewardData{} : rewards.front();
        ReShow();
    }

private:
    // The limit and the sold-out state are read anew through the good on each call, so calling it
    // after a purchase is enough to update the row.
    void ReShow() {
        const ActivityExchangeShopCfg& cfg = data->DataCfg();
        textPrice->SetText(std::to_string(cfg.price));
        textCount->SetText(cfg.num.empty() ? "" : cfg.num.front());
        textLimit->SetText(data->GetLimitDesc());
        // A row may lack a prop, a parameter or an amount; no prop leaves the icon as it was, and
        // the other two fall back to zero.
        if (!cfg.propId.empty()) {
            propItem->InitPropItem(cfg.propId.front(), cfg.param.empty() ? 0 : cfg.param.front())
                ->SetPropNum(cfg.num.empty() ? BigDouble{} : BigDouble::Parse(cfg.num.front()));
        }
        const bool isSoldOut = !data->IsCanBuyPropItem();
        maskGo->SetActive(isSoldOut);
        // Still tappable when grey, so that a tap says why nothing more can be bought.
        btnBuy->SetGray(isSoldOut);
    }

    HANDLER(OnBuyClicked);

    Bound<PropItem> propItem{this, "propItem"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Text> textLimit{this, "textLimit"};
    Bound<Text> textPrice{this, "textPrice"};
    Bound<ScaleButton> btnBuy{this, "btnBuy"};
    Bound<Node> maskGo{this, "maskGo"};

    // Optional because a good cannot exist without its config row, and the component is created
    // before it is given one.
    std::optional<ActivityExchangeShopData> data;
    RewardData rewardData;
};

REGISTER_COMPONENT(ActivityExchangeShopItem);

void ActivityExchangeShopItem::OnBuyClicked() {
    if (!data) return;
    if (!data->IsCanBuyPropItem()) return TipMgr::Show(Localization::Get("exchange_limit_tips"));
    // The purchase may finish two dialogs later, after the confirmation and the prompt for missing
    // tickets. The good is therefore copied and the row held by a handle, so that the purchase
    // still completes if the row has gone.
    const ActivityExchangeShopData good = *data;
    const Handle<Node> row = GetNode();
    BuyPropDialog::ShowBuyPropDialog(rewardData, BuyPropType::ActivityExchangeShopCoin,
                                     good.DataCfg().price, [good, row] {
                                         good.Buy([row] {
                                             if (!row) return;
                                             auto* item = row->Get<ActivityExchangeShopItem>();
                                             item->propItem->ShowFlyEffect();
                                             // The ticket event goes out before the purchase is
                                             // recorded, so a refill of the shop on that event
                                             // still reads the old count. Drawing again here,
                                             // after the record is written, shows the new one.
                                             item->ReShow();
                                         });
                                     });
}

// --- the shop -------------------------------------------------------------------------------

/// The goods of the running exchange and the tickets held, which can be topped up for diamonds.
class ActivityExchangeShopDialog : public UIPage {
public:
    void Refresh() override {
        ShowGoods();
        ShowTime();
        events.Clear();
        events.On(Mgr(), ActivityExchangeMgr::Event::TicketCountChanged, this,
                  &ActivityExchangeShopDialog::ShowGoods);
        events.On(Mgr(), ActivityExchangeMgr::Event::RefreshCountDown, this,
                  &ActivityExchangeShopDialog::ShowTime);
    }

    void Hide() override {
        UIPage::Hide();
        events.Clear();
    }

private:
    // Runs on every change of tickets and hands all goods to the layout again, not just the
    // counter.
    void ShowGoods() {
        textTickteCount->SetText(std::to_string(Mgr().TicketCount()));
        Layout::Fill<ActivityExchangeShopItem>(*itemRoot, Mgr().ShopDatas());
    }

    void ShowTime() {
        textTime->SetText(Mgr().GetShowTime());
        textTimeDesc->SetText(Mgr().GetShowTimeDesc());
    }

    HANDLER(OnAddTicketClicked);

    Bound<Node> itemRoot{this, "itemRoot"};
    Bound<Image> flyIconGo{this, "flyIconGo"};
    Bound<Text> textTickteCount{this, "textTickteCount"};
    Bound<Node> iconGo{this, "iconGo"};
    Bound<Text> textTime{this, "textTime"};
    Bound<Text> textTimeDesc{this, "textTimeDesc"};

    Subscriptions events;
};

REGISTER_COMPONENT(ActivityExchangeShopDialog);

// --- tickets for diamonds -------------------------------------------------------------------

/// Sells one ticket or ten for diamonds; what was bought flies to the shop's counter.
class ActivityExchangeShopAddTicketDialog : public UIPage {
public:
    /// Where its ticket stood at its last showing, for the flight that leaves from there.
    static inline Vec2 iconPos;
    // Static, so the shop can set it without holding the dialog; each tap on the shop's add button
    // replaces it. It receives the number of tickets bought.
    static inline std::function<void(int)> BuyCallBack;

    void Refresh() override {
        // Stored while the page is shown, because the callback that reads it runs after the page
        // has closed.
        iconPos = iconGo->WorldPosition();
        textOne->Show(PropType::Diamond, ActivityExchangeMgr::TicketValue);
        textTen->Show(PropType::Diamond, ActivityExchangeMgr::TicketValue * 10);
        const int diamonds = Game::user->AdCounter();
        // Ten tickets cost 300 diamonds, so with 120 only the single purchase can be tapped. This
        // reflects the balance at the last Refresh; BuyTickets checks again when tapped.
        btnOne->SetInteractableWithGray(diamonds >= ActivityExchangeMgr::TicketValue);
        btnTen->SetInteractableWithGray(diamonds >= ActivityExchangeMgr::TicketValue * 10);
    }

private:
    void Buy(int count) {
        // A failed purchase leaves the dialog open and starts no flight.
        if (!Mgr().BuyTickets(count)) return;
        // Closed before the callback, so the tickets fly over the shop and not beneath this page.
        Close();
        if (BuyCallBack) BuyCallBack(count);
    }

    HANDLER(OnOneClicked);
    HANDLER(OnTenClicked);

    Bound<Price> textOne{this, "textOne"};
    Bound<Price> textTen{this, "textTen"};
    Bound<ScaleButton> btnOne{this, "btnOne"};
    Bound<ScaleButton> btnTen{this, "btnTen"};
    Bound<Node> iconGo{this, "iconGo"};
};

REGISTER_COMPONENT(ActivityExchangeShopAddTicketDialog);

void ActivityExchangeShopAddTicketDialog::OnOneClicked() {
    Buy(1);
}

void ActivityExchangeShopAddTicketDialog::OnTenClicked() {
    Buy(10);
}

void ActivityExchangeShopDialog::OnAddTicketClicked() {
    UIPage::ShowPage("ActivityExchangeShopAddTicketDialog");
    // The callback stays in a static after the shop is gone, so it holds a handle and does nothing
    // once the node no longer exists.
    const Handle<Node> shop = GetNode();
    ActivityExchangeShopAddTicketDialog::BuyCallBack = [shop](int count) {
        if (!shop) return;
        auto* dialog = shop->Get<ActivityExchangeShopDialog>();
        // One picture for each ticket, so buying ten sends ten; the spread passed here is larger
        // than the 1 used for a claimed task. They take the picture of flyIconGo and land on
        // iconGo.
        for (int i = 0; i < count; ++i) {
            FlyTicket(*shop, dialog->flyIconGo->GetSprite(),
                      ActivityExchangeShopAddTicketDialog::iconPos, *dialog->iconGo, kSpreadFlight,
                      kFlyScale);
        }
    };
}

// --- the missing tickets --------------------------------------------------------------------

/// Asks whether the tickets that a price lacks should be bought for diamonds.
class ActivityExchangeShopPromptDialog : public UIPage {
public:
    void Refresh() override {
        const auto& prompt = Data<ActivityExchangeShopPrompt>();
        textTips->SetText(prompt.tips);
        // Copied out of the page's data, so that a tap can use it up without touching the prompt
        // itself.
        OnBuyClickedCall = prompt.onBuyClicked;
        SetDiamond(prompt.diamond);
    }

    void SetDiamond(int value) {
        diamond = value;
        textDiamond->Show(PropType::Diamond, diamond);
    }

    std::function<void()> OnBuyClickedCall;

private:
    HANDLER(OnBuyClicked);

    Bound<Text> textTips{this, "textTips"};
    Bound<Price> textDiamond{this, "textDiamond"};
    int diamond = 0;
};

REGISTER_COMPONENT(ActivityExchangeShopPromptDialog);

void ActivityExchangeShopPromptDialog::OnBuyClicked() {
    // Taken out of the member before anything runs, so a second tap finds nothing to call and
    // cannot buy twice.
    const auto buy = std::move(OnBuyClickedCall);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    OnBuyClickedCall = nullptr;
    Close();
    // Runs from the local copy after the page has closed, so the purchase and its effects do not
    // depend on the page's member.
    if (buy) buy();
}
