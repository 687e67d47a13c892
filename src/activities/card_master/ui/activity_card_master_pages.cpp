// The card master's entry in the side bar, its page with the choice of a featured captain and
// the deal of face-down cards, and the prompt before a half-turned deal is reset.

#include <algorithm>
#include <vector>

#include "activities/card_master/activity_card_master_mgr.h"
#include "activities/card_master/activity_card_master_vo.h"
#include "activities/ui/activity_side_bar.h"
#include "base/random.h"
#include "cards/card.h"
#include "cards/cards_mgr.h"
#include "cards/skill/ui/card_skill_item.h"
#include "cards/ui/card_detail_dialog.h"
#include "cards/ui/card_show_item.h"
#include "config/activity_tables.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "rewards/recruit/ui/captain_summary.h"
#include "rewards/recruit/ui/recruit_show_animation_page.h"
#include "rewards/ui/prop_item.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/analytics.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/dialogs/func_details_dialog.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/ui.h"
#include "ui/widgets/scale_button.h"

namespace {

constexpr const char* kIdleClip = "daiji";
constexpr const char* kFlipSound = "card_flip";
// Index of the middle card among nine; the shuffle gathers on it and it stays where it is.
constexpr int kGatherPlace = 4;
constexpr float kFlipSeconds = 0.2f;
constexpr float kGatherSeconds = 0.3f;
constexpr float kTilt = 8;
constexpr float kRevealDelay = 1.2f;

ActivityCardMasterMgr& Mgr() {
    return *Game::activityCardMasterMgr;
}

// A deal counts from its first turned card: after three begun deals this reads 12/15.
std::string RemainingDeals() {
    return Localization::Format("common_remaining",
                                fmt::format("{}/{}", Mgr().GetRemainingDeals(),
                                            ActivityCardMasterMgr::ShuffleCardCountLimit));
}

/// A new captain is revealed before it flies; anything else only flies.
void ShowWon(const RewardData& reward, bool isNewCard, Vec2 from) {
    // The prize is already granted when this runs, so the delay affects the show alone. It
    // outlasts the second half of the flip, 0.2 seconds, and the lambda holds copies, so the card
    // may change or go meanwhile.
    Tools::DelayTime(Game::activityCardMasterMgr, kRevealDelay, [reward, isNewCard, from] {
        if (isNewCard) {
            RecruitShowAnimationPage::ShowNewCard(
                reward.param, [reward, from] { RewardFlyMgr::FlyReward(reward, from); });
        } else {
            RewardFlyMgr::FlyReward(reward, from);
        }
    });
}

}  // namespace

// --- the side bar's entry -------------------------------------------------------------------

class ActivityCardMasterEntry : public ActivityTimedEntry {
public:
    void OnEnable() override {
        Mgr().On(ActivityCardMasterMgr::Event::CountDown, this, &ActivityCardMasterEntry::Refresh);
        textName->SetText("");
        Refresh();
    }
    void OnDisable() override { Mgr().OffOwner(this); }

private:
    void Refresh() {
        const int64_t left = Mgr().GetCountDonw();
        // HasActivity can stay true past the end, because the record is cleared at the manager's
        // next check, so the countdown is tested as well.
        if (!Mgr().HasActivity() || left < 1) {
            SetActive(false);
            return;
        }
        EventAnalyticsMgr::LogEventOnce("activity_show", "activity_type",
                                        ActivityCardMasterMgr::LogEventKey);
        ShowCountdown(left);
        objRedPoint->SetActive(Mgr().IsCanShowRedPoint);
    }

    HANDLER(OnEnterClicked);

    Bound<Text> textName{this, "textName"};
};

void ActivityCardMasterEntry::OnEnterClicked() {
    // Runs before the page opens, as the page picks its view from the choice that this may reset
    // to -1.
    Mgr().CheckResetStatus();
    UIPage::ShowPage("ActivityCardMasterPage");
    Mgr().IsCanShowRedPoint = false;
    objRedPoint->SetActive(false);
    EventAnalyticsMgr::LogEventOnce("activity_click", "activity_type",
                                    ActivityCardMasterMgr::LogEventKey);
}

REGISTER_COMPONENT(ActivityCardMasterEntry);

namespace {

/// Beside the endless treasure, below the activities played every day.
constexpr int kCardMasterOrder = 87;

}  // namespace

// The entry is watched for the start alone: StartActivity emits OpenNewActivity, while at the end
// Refresh hides the entry itself.
ACTIVITY_SIDE_ENTRY(CardMaster, {.order = kCardMasterOrder,
                                 .layout = "UI/ActivityCardMaster/ActivityCardMasterEntry",
                                 .running =
                                     [] {
                                         return Mgr().HasActivity()
                                                    ? ActivitySideRegistration::Always()
                                                    : ActivitySideRegistration::Ids{};
                                     },
                                 .watch =
                                     [] {
                                         return ActivitySideRegistration::Watches{
                                             {Game::activityCardMasterMgr,
                                              ActivityCardMasterMgr::Event::OpenNewActivity}};
                                     }});

// --- choosing the featured captain ----------------------------------------------------------

/// A featured captain in the list along the top of the choice.
class ActivityCardMasterCardItem : public Component {
public:
    // One callback shared by every cell, so a single choice view can listen at a time; Show sets
    // it and Hide clears it.
    static inline std::function<void(ActivityCardMasterCardItem&)> OnClickedItemCallBack;

    // Keeps a pointer into the manager's list, good until that list is cleared. A reused cell may
    // still carry the mark, so it is switched off here and set afterwards by the view.
    void UpdateItem(const ActivityCardMasterChooseData& data) {
        chooseData = &data;
        cardShowItem->Init(data.GetCard());
        selectGo->SetActive(false);
    }
    const ActivityCardMasterChooseData* GetData() const { return chooseData; }
    void IsShowSelectGo(bool isShow) { selectGo->SetActive(isShow); }

private:
    HANDLER(OnClickedItem);

    Bound<CardShowItem> cardShowItem{this, "cardShowItem"};
    Bound<Node> selectGo{this, "selectGo"};
    const ActivityCardMasterChooseData* chooseData = nullptr;
};

void ActivityCardMasterCardItem::OnClickedItem() {
    if (!chooseData) return;
    if (OnClickedItemCallBack) OnClickedItemCallBack(*this);
}

/// The featured captains, and all about the one picked: figure, numbers and skills.
class ActivityCardMasterChooseView : public Component {
public:
    std::function<void()> ClickedContinueCallBack;
    // Index of the captain on show, not saved until the page passes it to Choose; -1 when there is
    // none.
    int curSelectIndex = -1;

    void Show() {
        SetActive(true);
        ActivityCardMasterCardItem::OnClickedItemCallBack =
            [this](ActivityCardMasterCardItem& item) {
                if (item.GetData() && item.GetData()->GetIndex() != curSelectIndex) {
                    Select(item.GetData()->GetIndex());
                }
            };
        curSelectIndex = -1;
        textCount->SetText(RemainingDeals());
        const int saved = Mgr().ChooseIndex();
        // Without a saved choice the third captain opens, or the last of a shorter list: five
        // captains give 2, two give 1, none gives -1. The size is cast to int before the
        // subtraction, as an unsigned zero would wrap around.
        Select(saved >= 0 ? saved : std::min<int>(2, int(Mgr().ChooseCardDatas().size()) - 1));
    }
    void Hide() {
        SetActive(false);
        // The callback holds this view, so it must not outlast the view's time on screen.
        ActivityCardMasterCardItem::OnClickedItemCallBack = nullptr;
    }

private:
    // Fills first and marks last: filling clears the mark in the cells it updates, and UpdateItem
    // then sets it on the chosen one. An index of -1 scrolls to 0 and marks none.
    void Select(int index) {
        curSelectIndex = index;
        listAdapter->Fill<ActivityCardMasterCardItem>(Mgr().ChooseCardDatas());
        listAdapter->ScrollToIndex(std::max(0, index), 0.3f);
        UpdateItem();
    }

    void UpdateItem() {
        for (auto* cell : listAdapter->VisibleCells<ActivityCardMasterCardItem>()) {
            cell->IsShowSelectGo(cell->GetData() && cell->GetData()->GetIndex() == curSelectIndex);
        }
        const auto& datas = Mgr().ChooseCardDatas();
        const auto found =
            std::ranges::find(datas, curSelectIndex, &ActivityCardMasterChooseData::GetIndex);
        // With an empty list or an index that has no captain, the detail area stays as it was.
        if (found == datas.end() || !found->GetCard()) return;
        const Card& card = *found->GetCard();
        summary->Show(card);
        // The featured card is a full-level copy, so the count comes from the player's own card;
        // one not owned shows 0.
        const auto owned = Game::cardsMgr()->GetCardById(card.GetId());
        textOwn->SetText(Localization::Get("CardsListPage_own") + " " +
                         std::to_string(owned ? owned->Count() : 0));
        Layout::Fill<CardSkillItem>(*skillItems, card.GetSkills());
        if (const SkeletonData* figure = ResMgr::GetBattleSkeletonData(card.GetBattleResPath())) {
            cardSp->SetData(figure);
            cardSp->Loop(kIdleClip);
        }
    }

    HANDLER(OnClickedContinue);

    Bound<RecyclingList> listAdapter{this, "listAdapter"};
    Bound<CaptainSummary> summary{this, "summary"};
    Bound<Node> skillItems{this, "skillItems"};
    Bound<Skeleton> cardSp{this, "cardSp"};
    Bound<Text> textOwn{this, "textOwn"};
    Bound<Text> textCount{this, "textCount"};
};

void ActivityCardMasterChooseView::OnClickedContinue() {
    if (ClickedContinueCallBack) ClickedContinueCallBack();
}

// --- the deal -------------------------------------------------------------------------------

/// One card of the deal: face up before the shuffle, face down after it until it is turned.
class ActivityCardMasterRewardCardItem : public Component {
public:
    // The place is read from the node, so this must run while the card rests in its slot:
    // ShuffleAction sends it back to initPos. The pointer leads into the manager's deal and has to
    // be set again after each InitRewards.
    void Init(const ActivityCardMasterRewardData& shown) {
        data = &shown;
        initPos = GetNode()->LocalPosition();
        scaleButtonItem->SetInteractable(true);
        SetShowReward(shown.GetRewardData());
    }

    // Serves both what a row offers and what a turn gave. It switches the light off, so callers
    // that want it lit do so afterwards.
    void SetShowReward(const RewardData& reward) {
        rewardData = reward;
        isRewardCard = reward.propType == PropType::Card;
        cardShowItem->SetActive(isRewardCard);
        propItem->SetActive(!isRewardCard);
        if (isRewardCard) {
            cardShowItem->Init(reward.param);
        } else {
            propItem->InitPropItem(reward.propType, reward.param)->SetPropNum(reward.propNum);
        }
        textCount->SetText("x " + Tools::ToDisplayUnit(reward.propNum));
        lightGo->SetActive(false);
        ResetDiamondCount();
    }

    // The first turn changes the price from 100 to 200 for the whole deal, so each card is told,
    // not just the turned one.
    void ResetDiamondCount() {
        saleTagGo->SetActive(Mgr().IsFirstTurn());
        textDiamond->SetText(std::to_string(Mgr().GetSpendDiamondCount()));
    }

    void ShowBack() {
        backGo->SetActive(true);
        frontGo->SetActive(false);
        // The manager is set to shuffled before the animation begins, so the price is already
        // there when the cards turn face down.
        diamondBgGo->SetActive(Mgr().GetShowViewStatus() ==
                               ActivityCardMasterMgr::ShowViewStatus::TurnCard);
    }
    void ShowFront() {
        backGo->SetActive(false);
        frontGo->SetActive(true);
        diamondBgGo->SetActive(false);
    }
    void IsLightShow(bool isShow) { lightGo->SetActive(isShow); }

    /// The flip: it narrows to an edge and widens again, showing the other face.
    void Flip(std::function<void()> atEdge, std::function<void()> finished = {}) {
        Node* node = GetNode();
        Tweens::Kill(node);
        Tweens::NewSequence(node)
            .Append(Tweens::ScaleX(node, 0, kFlipSeconds))
            .AppendCallback([atEdge] {
                if (atEdge) atEdge();
            })
            .Append(Tweens::ScaleX(node, 1, kFlipSeconds))
            .AppendCallback([finished] {
                if (finished) finished();
            });
    }

    /// Gathers on the middle card, waits its turn, and goes back to its place.
    void ShuffleAction(Vec2 target, int index, std::function<void()> finished) {
        // Card 8 takes 0.3 s to gather, 0.8 + 0.7 = 1.5 s to wait and 0.2 s to return, 2 s in all;
        // card 0 waits 0.7 s. The tilt goes by odd and even, so neighbours lean opposite ways.
        Node* node = GetNode();
        scaleButtonItem->SetInteractable(false);
        node->SetRotation(index % 2 == 1 ? -kTilt : kTilt);
        // Starts at the edge of a flip whose second half is still to come, so the node's tweens
        // are not killed here: the card would stay at zero width.
        Tweens::NewSequence(node)
            .Append(Tweens::Move(node, target, kGatherSeconds))
            .AppendInterval(float(index) * 0.1f + 0.7f)
            .Append(Tweens::Move(node, initPos, kFlipSeconds))
            .AppendCallback([this, node, finished] {
                node->SetRotation(0);
                scaleButtonItem->SetInteractable(true);
                if (finished) finished();
            });
    }

    const ActivityCardMasterRewardData* GetData() const { return data; }

private:
    void ShowItemInfo(const RewardData& reward) {
        if (reward.propType == PropType::Card) {
            CardDetailDialog::ShowFullLevelCardDetailById(reward.param);
        } else {
            // The dialog shows what propItem was last set to, not the argument, so SetShowReward
            // must have run with the same reward.
            propItem->ShowPropInfoDialog();
        }
    }

    void TurnCard() {
        // Holds off a second tap until the flip has ended.
        scaleButtonItem->SetInteractable(false);
        // Copied, since the lambda runs after this call returns and data can be set anew by then.
        const std::string id = data->GetDataCfg().id;
        Flip(
            [this, id] {
                AudioMgr::PlaySound(kFlipSound);
                // The price is paid and the prize granted at the edge of the flip.
                const auto won = Mgr().TurnAndGrant(id);
                // The manager checks everything again at this moment; if it refuses, nothing is
                // paid and the card stays face down.
                if (!won) return ShowBack();
                // The prize may differ from the row set in Init, so the face is filled anew before
                // it is shown.
                SetShowReward(won->reward);
                ShowFront();
                ShowWon(won->reward, won->isNewCard, GetNode()->WorldPosition());
            },
            [this] {
                scaleButtonItem->SetInteractable(true);
                IsLightShow(true);
            });
    }

    HANDLER(OnClickedItem);

    Bound<Node> backGo{this, "backGo"};
    Bound<Node> frontGo{this, "frontGo"};
    Bound<Node> saleTagGo{this, "saleTagGo"};
    Bound<Node> diamondBgGo{this, "diamondBgGo"};
    Bound<Text> textDiamond{this, "textDiamond"};
    Bound<CardShowItem> cardShowItem{this, "cardShowItem"};
    Bound<PropItem> propItem{this, "propItem"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Node> lightGo{this, "lightGo"};
    Bound<ScaleButton> scaleButtonItem{this, "scaleButtonItem"};
    const ActivityCardMasterRewardData* data = nullptr;
    Vec2 initPos;
    RewardData rewardData;
    bool isRewardCard = false;
};

void ActivityCardMasterRewardCardItem::OnClickedItem() {
    if (!data) return;
    switch (Mgr().GetShowViewStatus()) {
        case ActivityCardMasterMgr::ShowViewStatus::ChooseCard: return;
        case ActivityCardMasterMgr::ShowViewStatus::ShuffleCard: return ShowItemInfo(rewardData);
        case ActivityCardMasterMgr::ShowViewStatus::TurnCard: break;
    }
    // A turned card stays turned; its tap shows what was won, not what its row offers.
    if (const auto claimed = data->GetClaimedReward()) return ShowItemInfo(*claimed);
    const int price = Mgr().GetSpendDiamondCount();
    // Tested here to lead to the purchase dialog; TurnAndGrant would refuse without a word.
    if (!Game::user->IsDiamondEnough(price)) {
        UIPage::ShowPage("BuyDailyDiamondPropDialog");
        return;
    }
    // The question comes before the first paid turn of the activity; once a card was turned, later
    // taps turn at once, in later deals too.
    if (!Mgr().IsPromptCostDiamond()) return TurnCard();
    PromptDialog::ShowTip(Localization::Format("common_cost_diamon", price),
                          [handle = Handle<Node>(GetNode())] {
                              // The card may be gone when the prompt is answered; the handle then
                              // gives null and nothing is paid.
                              if (Node* node = handle.Get()) {
                                  node->Get<ActivityCardMasterRewardCardItem>()->TurnCard();
                              }
                          });
}

/// A row of the list of what the deal holds, ticked once it is won.
class ActivityCardMasterRewardInfoItem : public Component {
public:
    void UpdateItem(const ActivityCardMasterRewardData& data, int index) {
        // Row 0 has its own background, rows 2, 4, 6 and 8 share the second, odd rows have
        // neither.
        bg1Go->SetActive(index == 0);
        bg2Go->SetActive(index != 0 && index % 2 == 0);
        const RewardData reward = data.GetRewardData();
        const bool isCard = reward.propType == PropType::Card;
        cardShowItem->SetActive(isCard);
        propItem->SetActive(!isCard);
        if (isCard) {
            cardShowItem->Init(reward.param);
            const auto card = Game::cardsMgr()->GetFullLevelCardById(reward.param);
            textName->SetText(card ? card->GetName() : "");
        } else {
            propItem->InitPropItem(reward.propType, reward.param)->SetPropNum(reward.propNum);
            textName->SetText("x " + Tools::ToDisplayUnit(reward.propNum));
        }
        // Ticks by the index of the won row, because records are keyed by the place turned, which
        // tells nothing about the prize.
        okTagGo->SetActive(Mgr().IsClaimedByIndex(data.GetDataCfg().index));
    }

private:
    Bound<Node> bg1Go{this, "bg1Go"};
    Bound<Node> bg2Go{this, "bg2Go"};
    Bound<PropItem> propItem{this, "propItem"};
    Bound<CardShowItem> cardShowItem{this, "cardShowItem"};
    Bound<Text> textName{this, "textName"};
    Bound<Node> okTagGo{this, "okTagGo"};
};

/// The nine cards of the deal, the list of what they hold, and the shuffle and reset buttons.
class ActivityCardMasterShuffleCardView : public Component {
public:
    std::function<void()> ClickedShuffleCardCallBack;
    std::function<void()> ClickedResetCallBack;

    void OnCreate() override {
        // Child order gives the places: item i stands for reward i after the shuffle, and item 4
        // is where the cards gather.
        rewardCardItems = cardsGo->GetAllInChildren<ActivityCardMasterRewardCardItem>();
    }

    void Show() {
        SetActive(true);
        tipInfoGo->SetActive(false);
        RefreshShow();
    }
    void Hide() { SetActive(false); }

    void RefreshShow() {
        EventTurnCard();
        shuffleGo->SetActive(false);
        resetGroupGo->SetActive(false);
        textCount->SetText(RemainingDeals());
        const auto& rewards = Mgr().RewardDatas();
        // Layout and table can differ in number; cards or rewards past the shorter one are left
        // alone.
        const size_t count = std::min(rewardCardItems.size(), rewards.size());
        const bool isShuffled = Mgr().DataVo().shuffledCardState;
        // After the shuffle, place i stands for reward i, with turned places face up. A shuffled
        // deal found on opening the page comes through here too.
        if (Mgr().ChooseIndex() < 0 || isShuffled) {
            resetGroupGo->SetActive(true);
            for (size_t i = 0; i < count; ++i) {
                auto* item = rewardCardItems[i];
                item->Init(rewards[i]);
                if (const auto claimed = rewards[i].GetClaimedReward()) {
                    // Must follow Init, which fills in the row's own reward and puts the light
                    // out.
                    item->SetShowReward(*claimed);
                    item->ShowFront();
                    item->IsLightShow(true);
                } else {
                    item->ShowBack();
                }
            }
            return;
        }
        // Face up before the shuffle, in an order of their own.
        std::vector<const ActivityCardMasterRewardData*> preview;
        // Pointers are shuffled, not the rewards, so the manager's order stays as it is and the
        // next RefreshShow can return to it.
        for (const auto& reward : rewards) preview.push_back(&reward);
        // Only for show: the deal's own order comes from the rules' chance when a card is turned.
        for (int i = int(preview.size()) - 1; i > 0; --i) {
            std::swap(preview[i], preview[Random::Cosmetic().Range(0, i + 1)]);
        }
        for (size_t i = 0; i < count; ++i) {
            rewardCardItems[i]->Init(*preview[i]);
            rewardCardItems[i]->ShowFront();
            rewardCardItems[i]->IsLightShow(preview[i]->IsSpecial());
        }
        shuffleGo->SetActive(true);
    }

    void EventTurnCard() {
        textTurnCount->SetText(
            fmt::format("{}/{}", Mgr().GetTurnCardCount(), Mgr().GetTurnCardCountLimit()));
        for (auto* item : rewardCardItems) item->ResetDiamondCount();
        const auto& rewards = Mgr().RewardDatas();
        Layout::Fill<ActivityCardMasterRewardInfoItem>(
            *rewardInfoItems, rewards,
            [](ActivityCardMasterRewardInfoItem& cell, const ActivityCardMasterRewardData& data,
               int index) { cell.UpdateItem(data, index); });
    }

    /// Every card turns face down and gathers on the middle one, then each goes back to its
    /// place, now standing for the deal's own order.
    void ShuffleCard() {
        shuffleGo->SetActive(false);
        // With four cards or fewer there is no item 4 to gather on, so the animation is left out.
        if (rewardCardItems.size() <= size_t(kGatherPlace)) return RefreshShow();
        const Vec2 gather = rewardCardItems[kGatherPlace]->GetNode()->LocalPosition();
        const int count = int(rewardCardItems.size());
        auto finished = std::make_shared<int>(0);
        for (int i = 0; i < count; ++i) {
            auto* item = rewardCardItems[i];
            item->IsLightShow(false);
            item->Flip([this, item, i, gather, count, finished] {
                item->ShowBack();
                // The middle card is already at the gathering point, so it turns over without
                // travelling.
                if (i == kGatherPlace) return;
                item->ShuffleAction(gather, i, [this, count, finished] {
                    // Eight of nine cards travel, so the eighth to return lays out the deal. It
                    // has to wait for the last one: Init takes each card's current position as its
                    // place.
                    if (++*finished == count - 1) RefreshShow();
                });
            });
        }
        AudioMgr::PlaySound(kFlipSound);
    }

private:
    HANDLER(OnClickedShuffleCard);
    HANDLER(OnClickedReset);
    HANDLER(OnClickedInfo);

    Bound<Node> cardsGo{this, "cardsGo"};
    Bound<Node> rewardInfoItems{this, "rewardInfoItems"};
    Bound<Node> shuffleGo{this, "shuffleGo"};
    Bound<Node> resetGroupGo{this, "resetGroupGo"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Text> textTurnCount{this, "textTurnCount"};
    Bound<Node> tipInfoGo{this, "tipInfoGo"};
    std::vector<ActivityCardMasterRewardCardItem*> rewardCardItems;
};

void ActivityCardMasterShuffleCardView::OnClickedShuffleCard() {
    if (ClickedShuffleCardCallBack) ClickedShuffleCardCallBack();
}
void ActivityCardMasterShuffleCardView::OnClickedReset() {
    if (ClickedResetCallBack) ClickedResetCallBack();
}
void ActivityCardMasterShuffleCardView::OnClickedInfo() {
    tipInfoGo->SetActive(!tipInfoGo->IsActiveSelf());
}

// --- the page -------------------------------------------------------------------------------

class ActivityCardMasterPage : public UIPage {
public:
    void OnCreate() override {
        chooseView->ClickedContinueCallBack = [this] { OnClickedContinue(); };
        shuffleView->ClickedShuffleCardCallBack = [this] {
            // The state is set before the animation: ShowBack needs it to show the price, and the
            // final RefreshShow would lay the cards face up again without it.
            Mgr().ShuffleCard();
            shuffleView->ShuffleCard();
        };
        shuffleView->ClickedResetCallBack = [this] { OnClickedReset(); };
    }

    void Refresh() override {
        events.Clear();
        events.On(Mgr(), ActivityCardMasterMgr::Event::CountDown, this,
                  &ActivityCardMasterPage::EventCountDown);
        events.On(Mgr(), ActivityCardMasterMgr::Event::TurnCard, this,
                  &ActivityCardMasterPage::EventTurnCard);
        events.On(*Game::user, User::Event::DiamonChange, this,
                  &ActivityCardMasterPage::ShowDiamonds);
        // Pushed here and popped in Hide; the two must stay paired.
        RewardFlyToTargetMgr::DiamondTargetPool.Push(diamondGo.Get());
        ShowDiamonds();
        EventCountDown();
        // The cards take their places from the layout before the deal is laid out.
        Layout::Rebuild(*GetNode());
        ShowViews();
    }

    void Hide() override {
        events.Clear();
        RewardFlyToTargetMgr::DiamondTargetPool.Pop();
        // Also needed to drop the static callback that holds the choice view.
        chooseView->Hide();
        shuffleView->Hide();
        UIPage::Hide();
    }

private:
    // The saved choice decides the view, so a page opened again goes on where the deal stood. The
    // old view is hidden before the new one is shown.
    void ShowViews() {
        if (Mgr().ChooseIndex() == -1) {
            shuffleView->Hide();
            chooseView->Show();
        } else {
            chooseView->Hide();
            shuffleView->Show();
        }
    }

    void EventCountDown() {
        const int64_t left = Mgr().GetCountDonw();
        textEndTime->SetText(left < 1 ? Localization::Get("common_activity_end")
                                      : Localization::Get("end_time") + " " +
                                            Tools::FormatTime(left, false));
    }
    // Comes from within TurnAndGrant, in the middle of a flip, so counts, prices and the list are
    // refreshed but the cards are not laid out: a full RefreshShow would set them up again while
    // one is narrowed to its edge.
    void EventTurnCard() { shuffleView->EventTurnCard(); }
    void ShowDiamonds() { diamondText->SetText(Tools::ToDisplayUnit(Game::user->AdCounter())); }

    void OnClickedContinue() {
        // Refused when no activity runs or the fifteen deals are begun; the choice then stays open
        // under the tip.
        if (!Mgr().Choose(chooseView->curSelectIndex)) {
            TipMgr::Show(Localization::Get("ActivityCardMasterPage_tip"));
            return;
        }
        ShowViews();
    }

    void OnClickedReset() {
        // The page may be closed when the prompt is answered: the reset still takes place, only
        // the redraw is dropped.
        const auto reset = [page = Handle<UIPage>(this)] {
            Mgr().Reset();
            if (auto* self = dynamic_cast<ActivityCardMasterPage*>(page.Get())) self->ShowViews();
        };
        // With nothing turned, or with the whole deal turned, there is nothing to lose and no
        // question is put.
        if (!Mgr().IsCanShowResetPrompt()) return reset();
        // Wrapped in a std::function because the dialog reads its data as that type; the lambda
        // itself has a type of its own.
        UIPage::ShowPage("ActivityCardMasterResetPrompDialog", std::function<void()>(reset));
    }

    HANDLER(OnClickedInfo);
    HANDLER(OnClickedDiamond);

    Bound<ActivityCardMasterChooseView> chooseView{this, "cardMasterChooseView"};
    Bound<ActivityCardMasterShuffleCardView> shuffleView{this, "cardMasterShuffleCardView"};
    Bound<Text> textEndTime{this, "textEndTime"};
    Bound<Node> diamondGo{this, "diamondGo"};
    Bound<Text> diamondText{this, "diamondText"};
    Subscriptions events;
};

void ActivityCardMasterPage::OnClickedInfo() {
    FuncDetailsDialog::Show(Localization::Get("ActivityCardMasterPage_title"),
                            Localization::Get("ActivityCardMasterPage_desc"));
}
void ActivityCardMasterPage::OnClickedDiamond() {
    UIPage::ShowPage("BuyDailyDiamondPropDialog");
}

/// Asks before a deal with some cards turned is given up.
class ActivityCardMasterResetPrompDialog : public UIPage {
public:
    // The deal being given up is already counted, so this is what is left after the reset.
    void Refresh() override { textRemaining->SetText(RemainingDeals()); }

private:
    HANDLER(OnConfirmClicked);

    Bound<Text> textRemaining{this, "textRemaining"};
};

void ActivityCardMasterResetPrompDialog::OnConfirmClicked() {
    // Copied out before Close, so the call does not depend on the dialog's data after that.
    const auto confirm = Data<std::function<void()>>();
    Close();
    if (confirm) confirm();
}

// The strings given to ShowPage match these class names, so a rename has to cover both.
REGISTER_COMPONENT(ActivityCardMasterCardItem);
REGISTER_COMPONENT(ActivityCardMasterChooseView);
REGISTER_COMPONENT(ActivityCardMasterRewardCardItem);
REGISTER_COMPONENT(ActivityCardMasterRewardInfoItem);
REGISTER_COMPONENT(ActivityCardMasterShuffleCardView);
REGISTER_COMPONENT(ActivityCardMasterPage);
REGISTER_COMPONENT(ActivityCardMasterResetPrompDialog);
