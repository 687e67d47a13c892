// The growth fund's dialog with its row for each island that pays, and its entry in the side bar,
// which is what closes a phase.

#include "activities/growth_fund/grouth_diamon_mgr.h"
#include "activities/ui/activity_side_bar.h"
#include "engine/animation/tween.h"
#include "engine/resources/resources.h"
#include "rewards/reward_data.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/analytics.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "shop/purchase/iap_mgr.h"
#include "ui/home/home_func_entry_mgr.h"
#include "ui/ui.h"
#include "ui/widgets/scale_button.h"

namespace {

constexpr float kPulseScale = 1.2f;
constexpr float kPulseUpSeconds = 0.1f;
constexpr float kPulseDownSeconds = 0.2f;
constexpr float kItemWidth = 300;
// Pictures are numbered from 1 to this value; later rows share the last one.
constexpr int kLastPackIcon = 5;

GrouthDiamonMgr& Fund() {
    return *Game::grouthDiamonMgr;
}

const Sprite* PhaseIcon(int index) {
    return Resources::FindSprite(fmt::format("ActivityGrouth/fund{}", index));
}

/// Each row climbs from a pouch to a chest: the later the island, the richer the picture.
const Sprite* RowIcon(int position) {
    // Position 0 shows picture 1 and position 4 picture 5; position 8 would give 9 and is capped
    // to 5.
    return Resources::FindSprite(
        fmt::format("ActivityGrouth/pack_diy_{}", std::min(position + 1, kLastPackIcon)));
}

// The first row gets quality 2, the next two get 3, and the rest get 4.
int RowQuality(int position) {
    return position == 0 ? 2 : position <= 2 ? 3 : 4;
}

}  // namespace

/// One island of the fund: its diamonds, and the button that collects them once bought and
/// reached.
class GrouthDiamonItem : public Component {
public:
    // Two separate locks are shown here: the padlock stands for the missing purchase, while the
    // cover, the dark background and the disabled button stand for an island not yet reached. The
    // index is the row's position in the list and picks only the pictures; collecting goes by the
    // row's id.
    void Init(const GrouthRewardData& row, bool unlocked, int index) {
        // Kept as a copy so that a later click knows which row this cell currently shows.
        data = row;
        const bool isStageLocked = !Fund().IsStageReached(row);
        const bool isCollected = Fund().IsCollected(row.id);
        collectedGo->SetActive(isCollected);
        collectBtn->SetActive(!isCollected);
        lockImg->SetActive(!unlocked);
        collectText->SetActive(unlocked);
        collectBtn->SetInteractableWithGray(!isStageLocked);
        lockCover->SetActive(isStageLocked);
        bgLocked->SetActive(isStageLocked);
        textCount->SetText("x" + Tools::ToDisplayUnit(row.diamonCount));
        textDesc->SetText(Localization::Get("title_stage") + " " + std::to_string(row.stage));
        iconImg->SetSprite(RowIcon(index));
        qualityBg->SetSprite(Theme::FindSprite(fmt::format("quality_{}", RowQuality(index))));
    }

    void Update() override {
        // The purchase lands while the dialog is open: the rows learn it at once.
        if (lockImg->IsActiveSelf() && Fund().IsBuyed()) {
            lockImg->SetActive(false);
            collectText->SetActive(true);
        }
    }

private:
    HANDLER(OnCollectClicked);

    Bound<Node> collectedGo{this, "collectedGo"};
    Bound<ScaleButton> collectBtn{this, "collectBtn"};
    Bound<Node> lockImg{this, "lockImg"};
    Bound<Node> collectText{this, "collectText"};
    Bound<Node> lockCover{this, "lockCover"};
    Bound<Node> bgLocked{this, "bgLocked"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Text> textDesc{this, "textDesc"};
    Bound<Image> iconImg{this, "iconImg"};
    Bound<Image> qualityBg{this, "qualityBg"};
    GrouthRewardData data;
};

/// Buys the fund, and lists the islands that pay it back.
class GrouthDiamonDialog : public UIPage {
public:
    void OnCreate() override {
        listAdapter->SetItemSize([](int) { return kItemWidth; });
    }

    // Brings the whole page in line with the fund's current state. The rows are filled before the
    // scroll, which needs them in place, and the buy button's visibility is set before the pulse,
    // which does nothing on a hidden button.
    void Refresh() override {
        FillRows();
        // Collected rows are skipped when they were taken from the front: with 3 collected the
        // list starts at position 3, the fourth row. The count is not a search, so rows collected
        // out of order are not taken into account.
        listAdapter->ScrollToIndex(Fund().GetCollectedCount(), 0);
        iapButton->SetActive(!Fund().IsBuyed());
        boughtGo->SetActive(Fund().IsBuyed());
        iapButton->SetLabel(IAPMgr::DollarText(GrouthDiamonMgr::Price));
        const int index = Fund().GetIndex();
        iconImg->SetSprite(PhaseIcon(index));
        locTitleText->SetText(Localization::Get(fmt::format("GrouthDiamonDialog_t_{}", index)));
        locDesText->SetText(Localization::Get(fmt::format("GrouthDiamonDialog_d_{}", index)));
        // Called directly so that the time is right at once, without waiting for the next tick.
        TickPerSecond();
        ShowBuyBtnAnimation();
    }

    void TickPerSecond() override {
        textEndTime->SetText(Fund().IsActive()
                                 ? Tools::FormatTimeDayMinuteSecDesc(
                                       std::max<int64_t>(0, Fund().ActivityLeftTimeInSeconds()))
                                 : Localization::Get("common_activity_end"));
    }

    void FillRows() {
        const bool isBuyed = Fund().IsBuyed();
        // The purchase state is read once and captured by value, so a cell bound later through
        // this callback still gets the old value; the cell's Update corrects its padlock.
        listAdapter->Fill<GrouthDiamonItem>(Fund().GetCount(),
                                            [isBuyed](GrouthDiamonItem& cell, int index) {
                                                // GetCfgById answers null outside the open phase's
                                                // table, and such a cell is left as it was.
                                                if (const auto* row = Fund().GetCfgById(index))
                                                    cell.Init(*row, isBuyed, index);
                                            });
    }

    // Pulses the buy button to 1.2 times its size and back, 0.3 seconds in all, to draw the eye to
    // it. Used on refresh and when an unbought row is tapped.
    void ShowBuyBtnAnimation() {
        Node* button = iapButton->GetNode();
        if (!button->IsActiveSelf()) return;
        // Repeated taps can arrive in mid-pulse. Stopping the old tween and resetting the scale
        // makes each pulse start from normal size and keeps two sequences from pulling at the same
        // node.
        Tweens::Kill(button);
        button->SetScale(Vec2{1, 1});
        Tweens::NewSequence(button)
            .Append(Tweens::Scale(button, kPulseScale, kPulseUpSeconds))
            .Append(Tweens::Scale(button, 1, kPulseDownSeconds));
    }

    // Swaps the buy button for the bought mark and refills the rows, without Refresh, so the list
    // is not scrolled away from where the player left it.
    void OnPaySuccess() {
        iapButton->SetActive(false);
        boughtGo->SetActive(true);
        FillRows();
    }

private:
    HANDLER(OnBuyClicked);
    HANDLER(OnCloseClicked);

    Bound<Text> textEndTime{this, "textEndTime"};
    Bound<ScaleButton> iapButton{this, "iapButton"};
    Bound<Node> boughtGo{this, "boughtGo"};
    Bound<RecyclingList> listAdapter{this, "listAdapter"};
    Bound<Image> iconImg{this, "iconImg"};
    Bound<Text> locTitleText{this, "locTitleText"};
    Bound<Text> locDesText{this, "locDesText"};
};

void GrouthDiamonDialog::OnBuyClicked() {
    // The store may answer after the dialog has closed, so the callback holds a handle and not a
    // raw pointer. If the page is gone the cast gives null and only the display update is skipped;
    // the manager has recorded the purchase by then.
    Fund().Buy([page = Handle<UIPage>(this)] {
        if (auto* dialog = dynamic_cast<GrouthDiamonDialog*>(page.Get())) dialog->OnPaySuccess();
    });
}

void GrouthDiamonDialog::OnCloseClicked() {
    Close();
    HomeFuncEntryMgr::PlayEntryEffect(PageName());
}

void GrouthDiamonItem::OnCollectClicked() {
    // An unbought fund explains itself with a tip and a pulse of the buy button; Collect would
    // refuse silently with 0.
    if (!Fund().IsBuyed()) {
        TipMgr::Show(Localization::Get("GrouthDiamonDialog_buyTip"));
        if (auto* dialog = UIPage::FindPage<GrouthDiamonDialog>()) dialog->ShowBuyBtnAnimation();
        return;
    }
    const int paid = Fund().Collect(data.id);
    // Zero means that nothing was paid, for instance because the phase closed while the dialog was
    // open, so neither the flying diamonds nor the collected mark may appear.
    if (paid <= 0) return;
    RewardFlyMgr::FlyReward(RewardData(PropType::Diamond, double(paid)), *iconImg->GetNode());
    // The cell updates itself, since the dialog does not listen for the collect event and will not
    // refill the list.
    collectedGo->SetActive(true);
    collectBtn->SetActive(false);
}

/// The fund's button in the side bar: the time left in the phase, and a dot while it is unbought
/// or a row waits. Every frame of an open phase it asks whether the phase is over.
class GrouthEntry : public ActivityTimedEntry {
public:
    void OnCreate() override {
        Fund().On(GrouthDiamonMgr::Event::ActivityStarted, this, &GrouthEntry::OnStarted);
        Fund().On(GrouthDiamonMgr::Event::ActivityEnded, this, &GrouthEntry::OnEnded);
        Fund().On(GrouthDiamonMgr::Event::CollectStateChanged, this,
                  &GrouthEntry::OnCollectStateChanged);
        SetActive(Fund().IsActive());
        objRedPoint->SetActive(!Fund().IsBuyed() || Fund().GetCanCollectCount() > 0);
    }
    // Drops the subscriptions made in OnCreate, so the manager does not call into a destroyed
    // entry.
    void OnDestroy() override { Fund().OffOwner(this); }

    // Sets up the picture for the phase now open, which may differ from the one shown last, and
    // hides the entry again if it was enabled without an open phase.
    void OnEnable() override {
        if (!Fund().IsActive()) {
            SetActive(false);
            return;
        }
        iconImg->SetSprite(PhaseIcon(Fund().GetIndex()));
        // The countdown is never below 0, so -1 cannot match and the first Update must write the
        // text.
        shownSeconds = -1;
        EventAnalyticsMgr::LogEventOnce("activity_show", "activity_type", "GrouthDiamonds");
    }

    void Update() override {
        if (!Fund().IsActive()) return;
        const int64_t left = std::max<int64_t>(0, Fund().ActivityLeftTimeInSeconds());
        // Update runs every frame, but the text is rebuilt only when the whole second changes.
        if (left != shownSeconds) {
            shownSeconds = left;
            ShowCountdown(left);
        }
        // Comes after the countdown, so the entry shows 0 before it goes: the phase closes only
        // when the time left is negative.
        Fund().CheckActiveEnd();
        if (!Fund().IsActive()) SetActive(false);
    }

private:
    void OnStarted() {
        // A phase always opens unbought, which by itself earns the dot.
        objRedPoint->SetActive(true);
        SetActive(true);
    }
    void OnEnded() { SetActive(false); }
    // The count ignores whether the fund is bought, so reaching a paying island lights the dot for
    // an unbought phase too.
    void OnCollectStateChanged() { objRedPoint->SetActive(Fund().GetCanCollectCount() > 0); }

    HANDLER(OnEnterClicked);

    Bound<Image> iconImg{this, "iconImg"};
    int64_t shownSeconds = -1;
};

void GrouthEntry::OnEnterClicked() {
    UIPage::ShowPage<GrouthDiamonDialog>();
    EventAnalyticsMgr::LogEventOnce("activity_click", "activity_type", "GrouthDiamonds");
    // Once the offer has been seen its dot goes out. For a bought phase the dot stands for rows
    // waiting to be collected, and opening the dialog does not settle those.
    if (!Fund().IsBuyed()) objRedPoint->SetActive(false);
}

REGISTER_COMPONENT(GrouthDiamonItem);
REGISTER_COMPONENT(GrouthDiamonDialog);
REGISTER_COMPONENT(GrouthEntry);

namespace {

/// Below the mini-games: the fund stays for weeks, while the activities above it come and go.
constexpr int kGrouthOrder = 90;

}  // namespace

ACTIVITY_SIDE_ENTRY(Grouth,
                    {.order = kGrouthOrder,
                     .layout = "UI/ActivityGrouth/GrouthEntry",
                     .running = ActivitySideRegistration::Always,
                     .watch = [] {
                         // The manager pointer is read when the lambda is called, not when the
                         // entry is registered.
                         return ActivitySideRegistration::Watches{
                             {Game::grouthDiamonMgr, GrouthDiamonMgr::Event::ActivityStarted},
                             {Game::grouthDiamonMgr, GrouthDiamonMgr::Event::ActivityEnded}};
                     }});
