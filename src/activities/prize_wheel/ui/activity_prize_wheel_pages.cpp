// The prize wheel's entry in the side bar, its page, the dialog that picks its grand prize and the
// one that lists its chances.

#include <fmt/format.h>

#include <cmath>

#include "activities/prize_wheel/activity_prize_wheel_mgr.h"
#include "activities/prize_wheel/ui/activity_prize_wheel_page.h"
#include "activities/ui/activity_side_bar.h"
#include "cards/card.h"
#include "cards/ui/card_detail_dialog.h"
#include "cards/ui/card_show_item.h"
#include "engine/animation/ease.h"
#include "rewards/prop_type.h"
#include "rewards/recruit/ui/recruit_show_animation_page.h"
#include "rewards/reward_manager.h"
#include "rewards/ui/prop_item.h"
#include "rewards/ui/show_rewards_dialog.h"
#include "shell/analytics.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/ui.h"
#include "ui/widgets/price.h"

namespace {

constexpr float kFullTurn = 360;
constexpr float kPointerTilt = 20;
constexpr float kPointerSeconds = 0.2f;
// The lights stay on this long after each turn, so one spin lasts 3 + 1 = 4 seconds and ten last
// 10 * (1.5 + 1) = 25.
constexpr float kSettleSeconds = 1;
constexpr int kOneSpinTurns = 5;
constexpr float kOneSpinSeconds = 3;
constexpr int kTenSpinTurns = 3;
constexpr float kTenSpinSeconds = 1.5f;
constexpr float kDropHeight = 500;
constexpr float kDropOvershoot = 50;
constexpr float kFlyRise = 80;

ActivityPrizeWheelMgr& Mgr() {
    return *Game::activityPrizeWheelMgr;
}

void ShowCardInfo(const std::shared_ptr<Card>& card) {
    if (!card) return;
    auto* dialog = UIPage::ShowPage<CardDetailDialog>(card);
    if (!dialog) return;
    dialog->OnlyShowInfo();
    dialog->SetCardIconGrayState(false);
}

/// A newcomer among the prizes is welcomed first; then what the spins paid is shown.
void ShowNewCardThen(int newCardId, std::function<void()> then) {
    if (newCardId > 0) {
        RecruitShowAnimationPage::ShowNewCard(newCardId, std::move(then));
    } else {
        then();
    }
}

}  // namespace

// --- the side bar's entry -------------------------------------------------------------------

class ActivityPrizeWheelEntry : public ActivityTimedEntry {
public:
    void OnCreate() override {
        // Held from creation to destruction, not only while the entry shows: EventCountDown hides
        // the entry itself, and it takes a later tick to bring it back.
        Mgr().On(ActivityPrizeWheelMgr::Event::CountDown, this,
                 &ActivityPrizeWheelEntry::EventCountDown);
        EventAnalyticsMgr::LogEventOnce("activity_show", "activity_type", "PrizeWheel");
    }
    void OnEnable() override {
        textName->SetText("");
        EventCountDown();
    }
    void OnDestroy() override { Mgr().OffOwner(this); }

private:
    void EventCountDown() {
        const int64_t left = Mgr().GetCountDonw();
        if (!Mgr().HasActivity() || left < 1) {
            SetActive(false);
            return;
        }
        SetActive(true);
        ShowCountdown(left);
        objRedPoint->SetActive(Mgr().IsCanShowRedPoint);
    }

    HANDLER(OnEnterClicked);

    Bound<Text> textName{this, "textName"};
};

void ActivityPrizeWheelEntry::OnEnterClicked() {
    UIPage::ShowPage<ActivityPrizeWheelPage>();
    // Cleared on the manager too, because each tick copies this flag to the dot and would light it
    // again. StartActivity sets it for the next wheel; it is not part of the saved record, so a
    // restart lights the dot once more.
    Mgr().IsCanShowRedPoint = false;
    objRedPoint->SetActive(false);
    EventAnalyticsMgr::LogEventOnce("activity_click", "activity_type", "PrizeWheel");
}

REGISTER_COMPONENT(ActivityPrizeWheelEntry);

ACTIVITY_SIDE_ENTRY(PrizeWheel,
                    {.order = ActivitySideEntry::kPrizeWheel,
                     .layout = "UI/ActivityPrizeWheel/ActivityPrizeWheelEntry",
                     .running =
                         [] {
                             return Mgr().HasActivity() ? ActivitySideRegistration::Always()
                                                        : ActivitySideRegistration::Ids{};
                         },
                     .watch =
                         [] {
                             return ActivitySideRegistration::Watches{
                                 {&Mgr(), ActivityPrizeWheelMgr::Event::OpenNewActivity}};
                         }});

// --- one slot -------------------------------------------------------------------------------

/// A slot of the wheel: what it pays, or its number while no grand prize is chosen.
class ActivityPrizeWheelItem : public Component {
public:
    void Init(const RewardData& reward) {
        data = reward;
        propGo->SetActive(true);
        propItem->InitPropItem(reward.propType, reward.param)->SetPropNum(reward.propNum);
        textCount->SetText("x" + Tools::ToDisplayUnit(reward.propNum));
        imgLight->SetActive(false);
    }
    void SetId(int id) {
        // Hiding propGo also marks the slot as empty for OnClickItem. The label counts from one,
        // so slot 0 reads 1.
        propGo->SetActive(false);
        textCount->SetText(std::to_string(id + 1));
    }
    void ShowFlyEffect() const { propItem->ShowFlyEffect(); }
    // Blinks for one second, five passes of 0.2 between full and clear, as long as kSettleSeconds
    // holds the wheel. An earlier blink is killed first, as its fade would work against this one.
    void ShowLightEffect() {
        imgLight->SetActive(true);
        imgLight->SetAlpha(1);
        Tweens::Kill(imgLight.Get());
        Tweens::Fade(imgLight.Get(), 0, 0.2f)
            .SetEase(Ease::InOutCirc)
            .SetLoops(5, LoopType::Yoyo)
            .OnComplete([this] { imgLight->SetActive(false); });
    }

private:
    HANDLER(OnClickItem);

    Bound<PropItem> propItem{this, "propItem"};
    Bound<Node> propGo{this, "propGo"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Node> imgLight{this, "imgLight"};
    RewardData data;
};

void ActivityPrizeWheelItem::OnClickItem() {
    if (!propGo->IsActiveSelf()) return;
    // The captain's slot shows the chosen card at full star and level, as built by GetChooseCards,
    // rather than the plain prop dialog.
    if (data.propType == PropType::Card) {
        ShowCardInfo(Mgr().GetChooseCard());
    } else {
        propItem->ShowPropInfoDialog();
    }
}

REGISTER_COMPONENT(ActivityPrizeWheelItem);

// --- the wheel page -------------------------------------------------------------------------

REGISTER_COMPONENT(ActivityPrizeWheelPage);

void ActivityPrizeWheelPage::OnCreate() {
    UIPage::OnCreate();
    // Whole degrees: 360 / 12 = 30. A slot count that does not divide 360 would leave a gap, since
    // both the slots and the landing angles are multiples of this integer.
    angle = int(kFullTurn) / rewardNums;
    // The resting place is read before ShowRewardAction first moves the panel; a later read could
    // catch it in mid-drop.
    initRewardGoPos = rewardGo->LocalPosition();
    // The slots stand round the hub: each is the first turned on by its share of the wheel,
    // anticlockwise, so that a wheel turning clockwise brings them under the pointer in order.
    Node* first = itemRootGo->ChildCount() > 0 ? itemRootGo->Children().front() : nullptr;
    for (int i = 0; first && i < rewardNums; ++i) {
        Node* slot = i == 0 ? first : Layout::Clone(*first, itemRootGo.Get());
        if (!slot) continue;
        slot->SetRotation(float(i * angle));
        // GetItem takes the place in this list for the slot number, so a slot left out here would
        // shift all after it.
        if (auto* item = slot->Get<ActivityPrizeWheelItem>()) items.push_back(item);
    }
}

void ActivityPrizeWheelPage::Refresh() {
    for (size_t i = 0; i < items.size(); ++i) items[i]->SetId(int(i));
    // The page keeps its own count: the manager's takes in all ten spins at the press, while this
    // one grows by one with each turn shown.
    luckyCount = Mgr().GetLuckyCount();
    Mgr().CheckShowChooseDialog();
    // Refresh can run more than once, and without the clearing each handler would be registered
    // again.
    events.Clear();
    events.On(Mgr(), ActivityPrizeWheelMgr::Event::ChooseIndexChange, this,
              &ActivityPrizeWheelPage::EventChooseIndexChange);
    events.On(Mgr(), ActivityPrizeWheelMgr::Event::TicketCountChange, this,
              &ActivityPrizeWheelPage::ResetBtnShow);
    events.On(*Game::user, User::Event::DiamonChange, this, &ActivityPrizeWheelPage::ResetBtnShow);
    events.On(Mgr(), ActivityPrizeWheelMgr::Event::CountDown, this,
              &ActivityPrizeWheelPage::EventCountDown);
    RefreshRewardItems();
    ResetBtnShow();
    ResetProgress(false);
    EventCountDown();
    ResetLightShow();
    ShowRewardAction();
    textCountFly->SetText("");
}

void ActivityPrizeWheelPage::Hide() {
    UIPage::Hide();
    events.Clear();
}

ActivityPrizeWheelItem* ActivityPrizeWheelPage::GetItem(int index) const {
    return index >= 0 && index < int(items.size()) ? items[index] : nullptr;
}

void ActivityPrizeWheelPage::RefreshRewardItems() {
    const auto card = Mgr().GetChooseCard();
    cardShowItem->GetNode()->SetActive(card != nullptr);
    if (!card) return;
    cardShowItem->Init(card->GetId());
    const RewardList rewards = Mgr().GetWheelRewards();
    for (size_t i = 0; i < items.size() && i < rewards.size(); ++i) items[i]->Init(rewards[i]);
}

void ActivityPrizeWheelPage::ResetBtnShow() {
    // All five start hidden and one group is shown: a single ticket is enough to hide both diamond
    // buttons, which return when the last ticket is spent.
    for (Node* node : {btnDiamondOneGo.Get(), btnDiamondTenGo.Get(), btnTicketOneGo.Get(),
                       textOneDesc.Get(), textTenDesc.Get()}) {
        node->SetActive(false);
    }
    const int tickets = Mgr().GetTicketCount();
    if (tickets > 0) {
        btnTicketOneGo->SetActive(true);
        textTicketOne->SetText(fmt::format("1 / {}", tickets));
        return;
    }
    for (Node* node :
         {btnDiamondOneGo.Get(), btnDiamondTenGo.Get(), textOneDesc.Get(), textTenDesc.Get()}) {
        node->SetActive(true);
    }
    textDiamondOne->Show(PropType::Diamond, Mgr().GetCostDiamondOne());
    textDiamondTen->Show(PropType::Diamond, Mgr().GetCostDiamondTen());
}

void ActivityPrizeWheelPage::ResetProgress(bool isFull) {
    // Takes the remainder of the count by ten: 13 spins show 3/10 and a bar at 0.3. At 20 the
    // remainder is 0, so isFull is needed to show 10/10 while the guaranteed prize is being turned
    // to.
    const int toPrize = luckyCount % ActivityPrizeWheelMgr::LuckyRewardCount;
    imgProgress->SetText(
        isFull ? fmt::format("{0}/{0}", ActivityPrizeWheelMgr::LuckyRewardCount)
               : fmt::format("{}/{}", toPrize, ActivityPrizeWheelMgr::LuckyRewardCount));
    imgProgress->SetValue(isFull ? 1.0 : double(toPrize) / ActivityPrizeWheelMgr::LuckyRewardCount);
    textLimitDesc->SetText(fmt::format("{} {}/{}",
                                       Localization::Get("ActivityPrizeWheelPage_spin_limit"),
                                       luckyCount, Mgr().GetLimitMaxCount()));
}

void ActivityPrizeWheelPage::EventCountDown() {
    const int64_t left = Mgr().GetCountDonw();
    textEndTime->SetText(left < 1 ? "00:00:00" : Tools::FormatTime(left, false));
}

void ActivityPrizeWheelPage::ResetLightShow() {
    for (Node* node : {lightCircleGo.Get(), lightGo.Get(), arrowSunkenGo.Get()}) {
        node->SetActive(isRuning);
    }
}

void ActivityPrizeWheelPage::ShowRewardAction() {
    Node* panel = rewardGo.Get();
    Tweens::Kill(panel);
    // The panel waits 500 above its place and stays there without a choice. With one it drops to
    // 50 below in 0.2 seconds and springs back in 0.1; killing the old tween first keeps a quick
    // second choice from pulling it two ways.
    panel->SetLocalPosition(initRewardGoPos + Vec2{0, kDropHeight});
    if (!Mgr().GetChooseCard()) return;
    Tweens::NewSequence(panel)
        .Append(Tweens::Move(panel, initRewardGoPos - Vec2{0, kDropOvershoot}, 0.2f))
        .Append(Tweens::Move(panel, initRewardGoPos, 0.1f));
}

void ActivityPrizeWheelPage::EventChooseIndexChange() {
    RefreshRewardItems();
    ShowRewardAction();
}

bool ActivityPrizeWheelPage::IsBusy() const {
    if (isRuning) TipMgr::Show(Localization::Get("ActivityPrizeWheelPage_spin_prompt"));
    return isRuning;
}

void ActivityPrizeWheelPage::OnCloseClicked() {
    if (IsBusy()) return;
    ClosePage<ActivityPrizeWheelPage>();
}

void ActivityPrizeWheelPage::OnInfoClicked() {
    ShowPage<ActivityPrizeWheelDetailDialog>();
}

void ActivityPrizeWheelPage::OnChooseClicked() {
    if (IsBusy()) return;
    ShowPage<ActivityPrizeWheelChooseDialog>();
}

void ActivityPrizeWheelPage::OnDiamondOneClicked() {
    SpinOnce(ActivityPrizeWheelMgr::Payment::Diamond);
}

void ActivityPrizeWheelPage::OnTickedOneClicked() {
    SpinOnce(ActivityPrizeWheelMgr::Payment::Ticket);
}

void ActivityPrizeWheelPage::SpinOnce(ActivityPrizeWheelMgr::Payment payment) {
    if (IsBusy()) return;
    // Spin repeats the limit test before it charges; here it serves to tell the player why nothing
    // turns.
    if (!Mgr().IsCanLuckyOne()) {
        TipMgr::Show(Localization::Get("ActivityPrizeWheelPage_spin_limit_prompt"));
        return;
    }
    const bool byDiamond = payment == ActivityPrizeWheelMgr::Payment::Diamond;
    const int price = byDiamond ? Mgr().GetCostDiamondOne() : 1;
    if (byDiamond && !Game::user->IsDiamondEnough(price, false, true)) return;
    const auto spins = Mgr().SpinOne(payment);
    if (!spins) return;
    // The balance's own news does not come for every figure (a spend to nothing says nothing);
    // the tickets' always does.
    if (byDiamond) ResetBtnShow();
    Node* priceLabel = byDiamond ? textDiamondOne->GetNode() : textTicketOne->GetNode();
    FlyText(price, priceLabel->WorldPosition());
    const int index = spins->indexes.front();
    // spins is captured by value throughout, since the callbacks run seconds after SpinOnce has
    // returned. The prize was already granted by SpinOne, so these steps only show it: the
    // newcomer, then the prize, then its flight from the slot.
    RotaryWheel(
        index,
        [this, spins, index] {
            ShowNewCardThen(spins->newCardId, [this, spins, index] {
                spins->rewards.front().ShowRewardPropInfo([this, index] {
                    if (auto* slot = GetItem(index)) slot->ShowFlyEffect();
                });
            });
        },
        kOneSpinTurns, kOneSpinSeconds);
}

void ActivityPrizeWheelPage::OnDiamondTenClicked() {
    if (IsBusy()) return;
    if (!Mgr().IsCanLuckyTen()) {
        TipMgr::Show(Localization::Get("ActivityPrizeWheelPage_spin_limit_prompt"));
        return;
    }
    if (!Game::user->IsDiamondEnough(Mgr().GetCostDiamondTen(), false, true)) return;
    const auto spins = Mgr().SpinTen();
    if (!spins) return;
    ResetBtnShow();
    RotaryWheelMore(spins->indexes, [spins] {
        // The dialog sums a copy: the draws themselves were granted one by one at the press.
        ShowNewCardThen(spins->newCardId, [spins] {
            ShowRewardsDialog::ShowRewards(RewardList(spins->rewards), true);
        });
    });
}

void ActivityPrizeWheelPage::RotaryWheelMore(std::vector<int> indexs,
                                             std::function<void()> callBack) {
    // The end of the chain: {4, 0, 7} turns to 4, then to 0, then to 7, and the empty list that is
    // left runs the callback.
    if (indexs.empty()) {
        if (callBack) callBack();
        return;
    }
    const int next = indexs.front();
    indexs.erase(indexs.begin());
    RotaryWheel(
        next, [this, indexs, callBack] { RotaryWheelMore(indexs, callBack); }, kTenSpinTurns,
        kTenSpinSeconds);
}

void ActivityPrizeWheelPage::RotaryWheel(int toIndex, std::function<void()> callBack, int loopNum,
                                         float duration) {
    // Set before ResetLightShow reads it, and it makes IsBusy refuse closing, choosing and
    // spinning until the wheel has settled.
    isRuning = true;
    ResetLightShow();
    luckyCount += 1;
    // The wheel starts within its first turn, so that it always turns forward, the long way.
    Node* wheel = wheelGo.Get();
    // A five-turn spin to slot 3 leaves the wheel at -1890; this brings it to -90, which looks the
    // same. Unreduced, a next spin to slot 0 with its target of -1800 would turn back by 90
    // degrees.
    wheel->SetRotation(std::fmod(wheel->Rotation(), kFullTurn));
    // Taken after the reduction, or Update would read that jump as travel and play a tick.
    lastAngle = wheel->Rotation();
    // luckyCount already includes this turn, so the tenth shows a full bar while it spins; the
    // reset on stopping takes it to 0/10.
    ResetProgress(luckyCount % ActivityPrizeWheelMgr::LuckyRewardCount == 0);
    // Negative is clockwise. Slot 3 stands at +90, so turning the wheel by -90 brings it under the
    // pointer: with five turns, -1800 - 90 = -1890.
    const float target = -(float(loopNum) * kFullTurn) - float(toIndex * angle);
    Tweens::Rotate(wheel, target, duration)
        .SetEase(Ease::InOutCirc)
        .OnComplete([this, toIndex, callBack] {
            if (auto* slot = GetItem(toIndex)) slot->ShowLightEffect();
            AudioMgr::PlaySound(SoundDefine::WheelStop);
            ResetProgress(false);
            Tweens::Delay(this, kSettleSeconds, [this, callBack] {
                // Has to come before callBack, which may start the next turn of ten and set the
                // flag again; in the other order that turn would run with its lights off and its
                // buttons open.
                isRuning = false;
                ResetLightShow();
                if (callBack) callBack();
            });
        });
}

void ActivityPrizeWheelPage::Update() {
    if (!isRuning) return;
    const float now = wheelGo->Rotation();
    // Counts distance travelled since the last tick, not slot edges: from -90 the next tick comes
    // beyond -120. A frame that passes several slots still gives one tick.
    if (std::abs(now - lastAngle) <= float(angle)) return;
    // The pointer flicks over each peg that passes it.
    lastAngle = now;
    Node* pointer = pointGo.Get();
    // At speed the next tick arrives before the 0.4 second flick is over, so the old one is killed
    // and the tilt starts again.
    Tweens::Kill(pointer);
    Tweens::NewSequence(pointer)
        .Append(Tweens::Rotate(pointer, kPointerTilt, kPointerSeconds))
        .Append(Tweens::Rotate(pointer, 0, kPointerSeconds));
    AudioMgr::PlaySound(SoundDefine::WheelTick);
}

void ActivityPrizeWheelPage::FlyText(int count, Vec2 startPos) {
    Node* fly = textCountFly->GetNode();
    textCountFly->SetText(fmt::format("-{}", count));
    Tweens::Kill(fly);
    // The world position is set first because the rise below is measured from the local position
    // that results. Alpha goes back to 1, as the last flight faded it to 0.
    fly->SetWorldPosition(startPos);
    fly->SetAlpha(1);
    Tweens::NewSequence(fly)
        .Append(Tweens::Move(fly, fly->LocalPosition() + Vec2{0, kFlyRise}, 0.5f))
        .Append(Tweens::Fade(fly, 0, 0.3f));
}

// --- choosing the grand prize ---------------------------------------------------------------

REGISTER_COMPONENT(ActivityPrizeWheelChooseDialog);

void ActivityPrizeWheelChooseDialog::OnCreate() {
    UIPage::OnCreate();
    cardItems = cardsGo->GetAllInChildren<CardShowItem>();
    for (Node* child : cardsGo->Children()) {
        // ResetShowMask matches a mark to a card by place alone, so the marks must come in the
        // order of cardItems.
        if (Node* mark = child->Find("cardBox/maskGo")) maskGos.push_back(mark);
    }
}

void ActivityPrizeWheelChooseDialog::Refresh() {
    // Starts from the confirmed choice; picks change only this copy until OnConfirmClicked. At -1
    // no mark shows and the confirm button stays grey.
    curSelectIndex = Mgr().ChooseIndex();
    ResetShowMask();
    const auto cards = Mgr().GetChooseCards();
    for (size_t i = 0; i < cardItems.size() && i < cards.size(); ++i) {
        // The handler holds its own shared pointer, since the cards vector ends with this method.
        cardItems[i]->InitWithInfo(cards[i],
                                   [card = cards[i]](CardShowItem&) { ShowCardInfo(card); });
    }
    btnConfirm->SetInteractableWithGray(curSelectIndex >= 0);
}

void ActivityPrizeWheelChooseDialog::ResetShowMask() {
    for (size_t i = 0; i < maskGos.size(); ++i) maskGos[i]->SetActive(int(i) == curSelectIndex);
}

void ActivityPrizeWheelChooseDialog::OnValueChange(int index) {
    if (index < 0 || index >= int(cardItems.size())) return;
    curSelectIndex = index;
    btnConfirm->SetInteractableWithGray(true);
    ResetShowMask();
}

void ActivityPrizeWheelChooseDialog::OnConfirmClicked() {
    if (curSelectIndex < 0) return;
    // A changed index raises ChooseIndexChange, on which the page fills its slots; confirming the
    // old one just closes the dialog.
    Mgr().SetChooseIndex(curSelectIndex);
    ClosePage<ActivityPrizeWheelChooseDialog>();
}

// Without a grand prize the wheel is not spun: leaving unchosen leaves the wheel too.
void ActivityPrizeWheelChooseDialog::OnCloseClicked() {
    // Goes by the saved choice, so a captain picked but not confirmed counts as none.
    const bool isChosen = Mgr().GetChooseCard() != nullptr;
    ClosePage<ActivityPrizeWheelChooseDialog>();
    if (!isChosen) ClosePage<ActivityPrizeWheelPage>();
}

// --- the chances ----------------------------------------------------------------------------

/// One slot's line: what it pays and how likely it is.
class ActivityPrizeWheelDetailItem : public Component {
public:
    void Init(const RewardData& reward, float rate) {
        propItem->InitPropItem(reward.propType, reward.param)->SetPropNum(reward.propNum);
        textName->SetText(propItem->GetName());
        textCount->SetText("x" + Tools::ToDisplayUnit(reward.propNum));
        // Rates are fractions of one, and {:g} drops trailing zeros: 0.025 reads 2.5% and 0.1
        // reads 10%.
        textRate->SetText(fmt::format("{:g}%", double(rate) * 100));
    }

private:
    Bound<PropItem> propItem{this, "propItem"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Text> textRate{this, "textRate"};
};

REGISTER_COMPONENT(ActivityPrizeWheelDetailItem);
REGISTER_COMPONENT(ActivityPrizeWheelDetailDialog);

void ActivityPrizeWheelDetailDialog::Refresh() {
    UIPage::Refresh();
    const RewardList rewards = Mgr().GetWheelRewards();
    // The rates of the random draw, matched to the slots by index; the guaranteed tenth spin is
    // not reflected in them.
    const auto& rates = Mgr().GetRewardRates();
    std::vector<int> slots(rewards.size());
    for (size_t i = 0; i < slots.size(); ++i) slots[i] = int(i);
    Layout::Fill<ActivityPrizeWheelDetailItem>(
        *detailItems, slots, [&](ActivityPrizeWheelDetailItem& row, int i) {
            row.Init(rewards[i], i < int(rates.size()) ? rates[i] : 0);
        });
}
