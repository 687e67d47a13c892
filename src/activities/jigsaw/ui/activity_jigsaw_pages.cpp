// The jigsaw's entry in the side bar, its board and its task list.

#include <algorithm>

#include "activities/jigsaw/activity_jigsaw_mgr.h"
#include "activities/jigsaw/ui/activity_jigsaw_dialog.h"
#include "activities/ui/activity_side_bar.h"
#include "cards/cards_mgr.h"
#include "config/activity_tables.h"
#include "engine/draw/image.h"
#include "engine/resources/resources.h"
#include "islands/task/task.h"
#include "rewards/recruit/ui/recruit_show_animation_page.h"
#include "rewards/ui/prop_item.h"
#include "rewards/ui/reward_fly.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/analytics.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/tools.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/effects/looping.h"
#include "ui/ui.h"

namespace {

constexpr std::string_view kCollectItemLayout = "UI/ActivityJigsaw/ActivityJigsawPieceCollectItem";
// A bought piece flies for 1 second and then takes two landing steps of 0.3 seconds, so it is
// uncovered on the board about 1.6 seconds after the event.
constexpr float kFlightSeconds = 1;
constexpr float kFlightStartScale = 0.3f;
constexpr float kLandingScale = 1.2f;
constexpr float kLandingSeconds = 0.3f;
// Colours of the held count on a price card: kHeld once the price is covered, kShort below it.
constexpr const char* kHeld = "#2cdd4b";
constexpr const char* kShort = "#df0340";

// The manager must exist before an entry, page or row here is used, since the pointer is
// dereferenced unchecked.
ActivityJigsawMgr& Mgr() {
    return *Game::activityJigsawMgr;
}

}  // namespace

// --- the side bar's entry -------------------------------------------------------------------

class ActivityJigsawEntry : public ActivityTimedEntry {
public:
    void OnEnable() override {
        textName->SetText("");
        // Called once by hand so that the red point and the time are right at once, not first at
        // the next countdown event.
        EventCountDonw();
        Mgr().On(ActivityJigsawMgr::Event::CountDonw, this, &ActivityJigsawEntry::EventCountDonw);
        imgIcon->SetSprite(Resources::FindSprite(Mgr().GetIconPath()));
        EventAnalyticsMgr::LogEventOnce("activity_show", "activity_type", "Jigsaw");
    }
    // Pairs with the On in OnEnable: without it a disabled entry would still be called, and
    // enabling it again would register it twice.
    void OnDisable() override { Mgr().OffOwner(this); }

private:
    void EventCountDonw() {
        objRedPoint->SetActive(Mgr().IsCanShowRedPoint());
        // Once the jigsaw is no longer ongoing the entry hides itself and leaves the countdown
        // text alone.
        if (Mgr().GetActivityState() != ActivityState::Ongoing) {
            SetActive(false);
            return;
        }
        ShowCountdown(Mgr().GetCountDonw());
    }

    HANDLER(OnEnterClicked);

    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<Text> textName{this, "textName"};
};

void ActivityJigsawEntry::OnEnterClicked() {
    UIPage::ShowPage<ActivityJigsawDialog>();
    EventAnalyticsMgr::LogEventOnce("activity_click", "activity_type", "Jigsaw");
}

REGISTER_COMPONENT(ActivityJigsawEntry);

ACTIVITY_SIDE_ENTRY(Jigsaw, {.order = ActivitySideEntry::kJigsaw,
                             .layout = "UI/ActivityJigsaw/ActivityJigsawEntry",
                             .running =
                                 [] {
                                     // An empty Ids stands for no entry; both a jigsaw and the
                                     // Ongoing state are needed to get one.
                                     return Mgr().HasActivity() && Mgr().GetActivityState() ==
                                                                       ActivityState::Ongoing
                                                ? ActivitySideRegistration::Always()
                                                : ActivitySideRegistration::Ids{};
                                 },
                             .watch =
                                 [] {
                                     return ActivitySideRegistration::Watches{
                                         {&Mgr(), ActivityJigsawMgr::Event::OpenNewActivity}};
                                 }});

// --- the board ------------------------------------------------------------------------------

/// A piece on the board, covered until it is laid.
class ActivityJigsawPieceItem : public Component {
public:
    // Keeps the address of an element in the manager's vector, so the item has to be initialised
    // again whenever that vector is rebuilt.
    void Init(const ActivityJigsawPiece& piece) {
        data = &piece;
        for (Image* image : {imgIcon.Get(), imgIconDark.Get(), imgIconDark1.Get()})
            image->SetSprite(piece.GetPieceIcon());
        ResetMask();
    }
    // Kept apart from Init so that the end of a flight can uncover one piece without setting its
    // sprites again. An item without data shows no mask.
    void ResetMask() { maskGo->SetActive(data && !data->IsUnLock()); }
    Vec2 GetTargetPos() const { return imgIcon->GetNode()->WorldPosition(); }
    const ActivityJigsawPiece* GetData() const { return data; }

private:
    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<Image> imgIconDark{this, "imgIconDark"};
    Bound<Image> imgIconDark1{this, "imgIconDark1"};
    Bound<Node> maskGo{this, "maskGo"};
    const ActivityJigsawPiece* data = nullptr;
};

/// A piece's price card: what it costs in each kind of prop, red while that is not held.
class ActivityJigsawPieceCollectItem : public Component {
public:
    void Init(ActivityJigsawPiece& piece) {
        data = &piece;
        imgIcon->SetSprite(piece.GetPieceIcon1());
        const std::vector<Node*> cells = itemsGo->Children();
        // All cells are hidden first because a card is filled many times and pieces may have
        // different numbers of prices. With three cells and two prices, cells 0 and 1 come back
        // and cell 2 stays hidden; prices beyond the last cell are not drawn.
        for (Node* cell : cells) cell->SetActive(false);
        for (int i = 0; i < piece.PriceCount() && i < int(cells.size()); ++i) {
            InitCellItem(*cells[i], piece.PriceKind(i), piece.PriceNum(i));
        }
        claimedGo->SetActive(piece.IsUnLock());
        bhvScalePingPong->SetPlaying(piece.IsCanClaim());
    }
    Image& GetIcon() const { return *imgIcon; }
    const ActivityJigsawPiece* GetData() const { return data; }

private:
    static void InitCellItem(Node& cell, int kind, int num) {
        cell.SetActive(true);
        cell.GetInChildren<Image>()->SetSprite(ActivityJigsawPiece::GetPropIcon(kind));
        const int held = Mgr().GetPropNum(kind);
        // Holding exactly the price counts as covered: 5 held of 5 is drawn in kHeld, while 3 held
        // of 5 gives "3/5" with the 3 in kShort.
        cell.GetInChildren<Text>()->SetText(
            fmt::format("<color={}>{}</color>/{}", held < num ? kShort : kHeld, held, num));
    }

    HANDLER(OnClaimClicked);

    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<Node> itemsGo{this, "itemsGo"};
    Bound<Node> claimedGo{this, "claimedGo"};
    Bound<BhvScalePingPong> bhvScalePingPong{this, "bhvScalePingPong"};
    ActivityJigsawPiece* data = nullptr;
};

void ActivityJigsawPieceCollectItem::OnClaimClicked() {
    // A laid piece ignores the click, so the tip below is left for a piece whose price is not
    // covered yet.
    if (!data || data->IsUnLock()) return;
    // Claim checks the price, pays and saves by itself. Nothing is redrawn here on success; the
    // board does that in its handlers for the manager's events.
    if (!data->Claim()) TipMgr::Show(Localization::Get("ActivityJigsawDialog_prompt1"));
}

/// A milestone along the bar: its reward, glowing once it can be claimed.
class ActivityJigsawProgressRewardItem : public Component {
public:
    void Init(const ActivityJigsawProgressReward& reward) {
        data = &reward;
        const RewardData prize = reward.GetRewardData();
        propItem->InitPropItem(prize.propType, prize.param)->SetPropNum(prize.propNum);
        textCount->SetText("x" + Tools::ToDisplayUnit(prize.propNum));
        textProgress->SetText(fmt::format("{}%", reward.GetProgressValue()));
        SetShowStatus();
    }
    // Redraws just what a claim can change, so OnItemClicked can call it without setting up the
    // prize again. It reads data unchecked and must therefore come after Init.
    void SetShowStatus() {
        claimedGo->SetActive(data->IsClaimed());
        const bool isReady = data->IsCanClaimReward();
        lightGo->SetActive(isReady);
        bhvScalePingPong->SetPlaying(isReady);
    }

private:
    HANDLER(OnItemClicked);

    Bound<PropItem> propItem{this, "propItem"};
    Bound<Node> claimedGo{this, "claimedGo"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Text> textProgress{this, "textProgress"};
    Bound<Node> lightGo{this, "lightGo"};
    Bound<BhvScalePingPong> bhvScalePingPong{this, "bhvScalePingPong"};
    const ActivityJigsawProgressReward* data = nullptr;
};

void ActivityJigsawProgressRewardItem::OnItemClicked() {
    if (!data) return;
    const RewardData prize = data->GetRewardData();
    // A milestone that cannot be claimed now still answers the click, by showing what its prize
    // is.
    if (!data->IsCanClaimReward()) {
        prize.ShowRewardPropInfo();
        return;
    }
    // Must be asked before ClaimMilestone: that call grants the card, after which it would count
    // as unlocked and its reveal would be skipped.
    const bool isNewCard =
        prize.propType == PropType::Card && !Game::cardsMgr()->IsCardUnlocked(prize.param);
    // An empty answer means that nothing was granted, so no reward may fly.
    if (!Mgr().ClaimMilestone(data->Index())) return;
    const Vec2 from = RewardFlyMgr::PlaceOf(*propItem->GetNode());
    if (isNewCard) {
        // For a new card the flight waits for the reveal page to call back. The prize and the
        // start position are captured by value because this method has returned by then.
        RecruitShowAnimationPage::ShowNewCard(
            prize.param, [prize, from] { RewardFlyMgr::FlyReward(prize, from); });
    } else {
        RewardFlyMgr::FlyReward(prize, from);
    }
    SetShowStatus();
}

REGISTER_COMPONENT(ActivityJigsawPieceItem);
REGISTER_COMPONENT(ActivityJigsawPieceCollectItem);
REGISTER_COMPONENT(ActivityJigsawProgressRewardItem);

void ActivityJigsawDialog::OnCreate() {
    UIPage::OnCreate();
    // Children without the component are skipped. The order of the rest matters, as
    // RefreshPieceItems gives the first item the first piece, and so on.
    for (Node* child : pieceItemsGo->Children()) {
        if (auto* item = child->Get<ActivityJigsawPieceItem>()) pieceItems.push_back(item);
    }
    progressRewardItems = progressItemsGo->GetAllInChildren<ActivityJigsawProgressRewardItem>();
    // The cards are made once, as many as there are pieces at this moment; later refreshes refill
    // them and add none.
    for (size_t i = 0; i < Mgr().GetActivityJigsawPieceDatas().size(); ++i) {
        if (auto* card = Layout::Instantiate<ActivityJigsawPieceCollectItem>(
                kCollectItemLayout, collectItemsGo.Get())) {
            collectItems.push_back(card);
        }
    }
    // Lays every piece for nothing: for those who build the game, never for players.
    testTaskBtn->SetActive(ConstDefine::IsDebug);
}

void ActivityJigsawDialog::Refresh() {
    // Runs first because it also settles a jigsaw that has already ended, so what follows is drawn
    // from the state after that.
    EventCountDonw();
    ResetShow();
    titleText->SetText(Mgr().GetName());
    imgTitleName->SetSprite(Mgr().GetTitleIcon());
    imgIconFinished->SetSprite(Mgr().GeFinishedIcon());
    // Refresh can run again without a Hide in between; without this, one bought piece would start
    // two flights.
    events.Clear();
    events.On(Mgr(), ActivityJigsawMgr::Event::PropCountChange, this,
              &ActivityJigsawDialog::ResetShow);
    // Has a handler of its own instead of ResetShow, which would uncover the new piece at once and
    // spoil its flight.
    events.On(Mgr(), ActivityJigsawMgr::Event::PieceCountChange, this,
              &ActivityJigsawDialog::EventPieceCountChange);
    events.On(Mgr(), ActivityJigsawMgr::Event::ClaimTaskReward, this,
              &ActivityJigsawDialog::ResetShow);
    events.On(Mgr(), ActivityJigsawMgr::Event::CountDonw, this,
              &ActivityJigsawDialog::EventCountDonw);
}

void ActivityJigsawDialog::Hide() {
    UIPage::Hide();
    events.Clear();
}

void ActivityJigsawDialog::EventCountDonw() {
    // The remaining time can fall below zero once the end has passed; a value of -5 is shown as 0.
    textTime->SetText(
        Tools::FormatTimeDayMinuteSecDesc(std::max<int64_t>(0, Mgr().GetCountDonw())));
    // Checked at each countdown event, so a jigsaw that ends while the board is open is settled
    // there and then. Nothing has to follow the prompt, hence the null callback.
    Mgr().CheckShowActivityEndPrompt(nullptr);
}

// Redraws all that depends on props, pieces and claims but leaves the subscriptions alone, which
// lets it serve as an event handler as well as a part of Refresh.
void ActivityJigsawDialog::ResetShow() {
    RefreshPieceItems();
    RefreshCollectItems();
    RefreshProgressRewardItems();
    taskRedPointGo->SetActive(Mgr().IsCanClaimTaskReward());
    ShowWhole();
}

// The finished picture and the separate pieces exclude each other. After a purchase this is called
// when the flight lands, so the last piece is seen to arrive before the board is swapped.
void ActivityJigsawDialog::ShowWhole() {
    const bool isWhole = Mgr().IsClaimdAllPiece();
    imgIconFinished->GetNode()->SetActive(isWhole);
    pieceItemsGo->SetActive(!isWhole);
}

void ActivityJigsawDialog::RefreshPieceItems() {
    auto& pieces = Mgr().GetActivityJigsawPieceDatas();
    // Stops at the shorter of the two lists, so a layout with too few or too many items does not
    // read past either end.
    for (size_t i = 0; i < pieceItems.size() && i < pieces.size(); ++i)
        pieceItems[i]->Init(pieces[i]);
}

void ActivityJigsawDialog::RefreshCollectItems() {
    auto& pieces = Mgr().GetActivityJigsawPieceDatas();
    for (size_t i = 0; i < collectItems.size() && i < pieces.size(); ++i) {
        collectItems[i]->Init(pieces[i]);
    }
}

void ActivityJigsawDialog::RefreshProgressRewardItems() {
    auto& milestones = Mgr().GetProgressRewardDatas();
    for (size_t i = 0; i < progressRewardItems.size() && i < milestones.size(); ++i) {
        progressRewardItems[i]->Init(milestones[i]);
    }
    // The cast keeps this from being an integer division: 3 pieces of 6 give 0.5, where integers
    // would give 0 for anything short of the whole picture.
    imgProgress->SetValue(double(Mgr().GetUnLockPieceCount()) / ActivityJigsawMgr::PieceCount);
}

ActivityJigsawPieceItem* ActivityJigsawDialog::GetPieceItem(int index) const {
    // Items that were not initialised yet have no data and are passed over.
    const auto found = std::ranges::find_if(pieceItems, [index](const auto* item) {
        return item->GetData() && item->GetData()->Index() == index;
    });
    return found == pieceItems.end() ? nullptr : *found;
}

ActivityJigsawPieceCollectItem* ActivityJigsawDialog::GetPieceCollectItem(int index) const {
    const auto found = std::ranges::find_if(collectItems, [index](const auto* item) {
        return item->GetData() && item->GetData()->Index() == index;
    });
    return found == collectItems.end() ? nullptr : *found;
}

// Updates the cards and milestones at once but leaves the board's mask and the finished picture to
// the end of the flight, so that the piece stays covered until its copy arrives.
void ActivityJigsawDialog::EventPieceCountChange(int index) {
    RefreshCollectItems();
    RefreshProgressRewardItems();
    ActivityJigsawPieceItem* piece = GetPieceItem(index);
    ActivityJigsawPieceCollectItem* card = GetPieceCollectItem(index);
    // A flight needs both ends. If either is missing the mask is left as it is, and the next
    // ResetShow brings it up to date.
    if (!piece || !card) return;

    // The piece leaves its card and settles into its place on the board.
    Node* flight = GetNode()->AddChild("pieceFlight");
    auto* image = flight->Add<Image>();
    image->SetSprite(piece->GetData()->GetPieceIcon());
    image->SetNativeSize();
    flight->SetWorldPosition(card->GetIcon().GetNode()->WorldPosition());
    flight->SetScale(kFlightStartScale);
    // A handle rather than a plain pointer, so the callback can tell whether the board item still
    // exists when the flight lands.
    const Handle<Node> board{piece->GetNode()};
    // Join runs the growth from 0.3 to full size alongside the move. The copy then swells to 1.2
    // and shrinks back to 1 before the callback runs.
    Tweens::NewSequence(flight)
        .Append(Tweens::MoveWorld(flight, piece->GetTargetPos(), kFlightSeconds))
        .Join(Tweens::Scale(flight, 1, kFlightSeconds))
        .Append(Tweens::Scale(flight, kLandingScale, kLandingSeconds))
        .Append(Tweens::Scale(flight, 1, kLandingSeconds))
        .AppendCallback([this, flight, board] {
            // The copy goes and the real piece is uncovered in the same callback, so the place on
            // the board is not seen empty in between.
            flight->Destroy();
            if (board) board->Get<ActivityJigsawPieceItem>()->ResetMask();
            ShowWhole();
        });
}

void ActivityJigsawDialog::OnInfoClicked() {
    FuncDetailsDialog::Show(Mgr().GetName(), Mgr().GetDesc());
}

void ActivityJigsawDialog::OnTaskClicked() {
    UIPage::ShowPage<ActivityJigsawTaskDialog>();
}

// Behind a button that OnCreate shows in debug mode alone. Both calls change the running jigsaw
// itself, not just what is displayed.
void ActivityJigsawDialog::OnTestTaskClicked() {
    Mgr().TestAddTaskProgress();
    Mgr().TestLayEveryPiece();
}

// --- the tasks ------------------------------------------------------------------------------

/// A daily task: what it asks, how far it has come, and the props it pays.
class ActivityJigsawTaskItem : public Component {
public:
    // One callback shared by all rows. RefreshTasks sets it so that a claim in any row updates the
    // claim-all button; it is empty before that, hence the check where it is called.
    static inline std::function<void()> ClaimRewardCallBack;

    void Init(const std::shared_ptr<ActivityJigsawTask>& task) {
        // The row shares ownership of the task, so the task stays valid here even if the manager
        // drops it from its own list.
        data = task;
        imgIcon->SetSprite(task->GetRewardIcon());
        // The underlying task may be absent; the title and description are then blank while the
        // reward and progress are still filled in.
        const auto& live = task->GetTask();
        textTitle->SetText(live ? live->GetShortDesc() : "");
        textDesc->SetText(live ? live->GetLongDesc() : "");
        textCount->SetText(fmt::format("x{}", task->GetRewardNum()));
        imgProgress->SetValue(task->GetProgressValue());
        imgProgress->SetText(task->GetProgressDesc());
        ResetBtns();
    }
    // Exactly one of the three is active, because the state has three values and each matches one
    // node.
    void ResetBtns() {
        const ActivityJigsawTaskState state = data->GetState();
        claimedTagGo->SetActive(state == ActivityJigsawTaskState::Claimed);
        btnGotoGo->SetActive(state == ActivityJigsawTaskState::Doing);
        btnGetGo->SetActive(state == ActivityJigsawTaskState::Finished);
    }
    void ClaimedReward() {
        // ClaimProp grants the props and answers false for a task that is not ready, so a second
        // click on a claimed row pays nothing and plays nothing.
        if (!data || !data->ClaimProp()) return;
        ResetBtns();
        if (ClaimRewardCallBack) ClaimRewardCallBack();
        // The props are already added by now; the flight is for show and is left out when the task
        // page is not there.
        if (auto* dialog = UIPage::GetPage<ActivityJigsawTaskDialog>()) {
            dialog->ShowFlyEffect(*imgIcon, imgIcon->GetNode()->WorldPosition(),
                                  data->GetRewardNum());
        }
    }
    // False for a task that is already claimed, which keeps claim-all from picking it again.
    bool IsFinished() const { return data && data->IsCanClaimReward(); }

private:
    HANDLER(OnGotoClicked);
    HANDLER(OnClaimClicked);

    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<Text> textTitle{this, "textTitle"};
    Bound<Text> textDesc{this, "textDesc"};
    Bound<Text> textCount{this, "textCount"};
    Bound<ProgressBar> imgProgress{this, "imgProgress"};
    Bound<Node> btnGetGo{this, "btnGetGo"};
    Bound<Node> btnGotoGo{this, "btnGotoGo"};
    Bound<Node> claimedTagGo{this, "claimedTagGo"};
    std::shared_ptr<ActivityJigsawTask> data;
};

void ActivityJigsawTaskItem::OnGotoClicked() {
    // Both jigsaw pages close before the task sends the player on. A row without an underlying
    // task just closes them.
    UIPage::ClosePage<ActivityJigsawDialog>();
    UIPage::ClosePage<ActivityJigsawTaskDialog>();
    if (data && data->GetTask()) data->GetTask()->GotoFinish();
}

void ActivityJigsawTaskItem::OnClaimClicked() {
    ClaimedReward();
}

REGISTER_COMPONENT(ActivityJigsawTaskItem);
REGISTER_COMPONENT(ActivityJigsawDialog);
REGISTER_COMPONENT(ActivityJigsawTaskDialog);

void ActivityJigsawTaskDialog::Refresh() {
    RefreshTasks();
    events.Clear();
    // The countdown event changes the time text alone; the rows are filled again when the tasks
    // themselves are refreshed.
    events.On(Mgr(), ActivityJigsawMgr::Event::CountDonw, this,
              &ActivityJigsawTaskDialog::EventCountDonw);
    events.On(Mgr(), ActivityJigsawMgr::Event::TaskRefresh, this,
              &ActivityJigsawTaskDialog::RefreshTasks);
}

void ActivityJigsawTaskDialog::Hide() {
    UIPage::Hide();
    events.Clear();
}

void ActivityJigsawTaskDialog::RefreshTasks() {
    EventCountDonw();
    // The sorting happens here and not after a claim, so a claimed row keeps its place until the
    // next RefreshTasks, and claim-all can walk the rows without their moving.
    const auto& tasks = Mgr().GetTaskDatas(true);
    Layout::Fill<ActivityJigsawTaskItem>(
        *taskItemsGo, tasks, [](ActivityJigsawTaskItem& row, const auto& task) { row.Init(task); });
    ActivityJigsawTaskItem::ClaimRewardCallBack = [this] { RefreshClaimAll(); };
    RefreshClaimAll();
}

// Follows the manager rather than the rows, so the button turns grey once the last finished task
// is claimed.
void ActivityJigsawTaskDialog::RefreshClaimAll() {
    btnClaimAll->SetInteractableWithGray(Mgr().IsCanClaimTaskReward());
}

void ActivityJigsawTaskDialog::EventCountDonw() {
    // Counts down to the next reset of the tasks, not to the end of the jigsaw, and is held at
    // zero like the board's time.
    textTime->SetText(
        Tools::FormatTimeDayMinuteSecDesc(std::max<int64_t>(0, Mgr().GetTaskRefreshCountDown())));
}

void ActivityJigsawTaskDialog::OnInfoClicked() {
    FuncDetailsDialog::Show(Localization::Get("info111"), Localization::Get("desc11"));
}

void ActivityJigsawTaskDialog::OnClaimAllClicked() {
    for (auto* row : taskItemsGo->GetAllInChildren<ActivityJigsawTaskItem>()) {
        // Hidden rows are skipped even if they still hold a task from an earlier filling. The
        // others go through the same method as a single click, so each one pays and sends off its
        // own icons.
        if (row->GetNode()->IsActiveSelf() && row->IsFinished()) row->ClaimedReward();
    }
}

void ActivityJigsawTaskDialog::ShowFlyEffect(const Image& icon, Vec2 startPos, int num) {
    Node* holder = GetNode()->AddChild("propFlight");
    auto* image = holder->Add<Image>();
    // The sprite is taken over at once, so the row may change or be refilled while the copies are
    // in the air.
    image->SetSprite(icon.GetSprite());
    image->SetNativeSize();
    holder->SetWorldPosition(startPos);
    // At least one copy flies: a num of 0 becomes 1, while 5 stays 5. The holder is destroyed when
    // the flight calls back, so repeated claims do not pile up nodes.
    RewardFly::FlyTo(holder, startPos, flyTarget->WorldPosition(), std::max(1, num),
                     [holder] { holder->Destroy(); });
}
