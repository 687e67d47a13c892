/*
 * Lays out the cards of a finished draw and offers to repeat it. `Refresh` shows a single card
 * large and several as a list, then compares the price of the last order with what the player
 * holds. The close button sends the rewards flying before it closes; drawing again closes without
 * those flights and hands over to the recruit manager. Either way `Hide` runs and sets off the
 * score effect.
 */
#include "cards/cards_mgr.h"
#include "cards/ui/card_item.h"
#include "cards/ui/card_show_item.h"
#include "rewards/bag/bag_mgr.h"
#include "rewards/recruit/recruit_accum_mgr.h"
#include "rewards/recruit/recruit_mgr.h"
#include "rewards/recruit/ui/pool_look.h"
#include "rewards/ui/reward_fly_mgr.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ui.h"

/// A drawn card with its number of copies. The cells unfold one after another.
class RecruitCardItem : public Component {
public:
    void UpdateItem(const RewardData& reward, int index) {
        textCount->SetText(fmt::format("x{}", reward.propNum));
        cardItem->InitCard(Game::cardsMgr()->GetCardById(reward.param));
        // The count takes the corner where the level-up mark would stand.
        cardItem->SetLevelUpdageFlagEnabled(false);
        // A cell may be filled again while its last unfolding still waits, so that one is stopped
        // before the height goes back to 0.
        Tweens::Kill(GetNode());
        GetNode()->SetScale({1, 0});
        // Each cell starts 0.05 s after the one before: index 4 begins at 0.2 s and stands open at
        // 0.3 s.
        Tweens::ScaleY(GetNode(), 1, 0.1f).SetDelay(0.05f * index);
    }

private:
    Bound<CardItem> cardItem{this, "cardItem"};
    Bound<Text> textCount{this, "textCount"};
};
REGISTER_COMPONENT(RecruitCardItem);

/// The cards of a draw at a glance, with the offer to draw the same again. Its data is the
/// `RewardList`.
class RecruitFinishPage : public UIPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    HANDLER(OnCloseClicked);
    HANDLER(OnAgainClicked);

    void OfferAgain();

    Bound<CardShowItem> cardShowItem{this, "singleCard"};
    Bound<ScrollView> scrollRect{this, "listGo"};
    Bound<Node> objItems{this, "objItems"};
    Bound<Node> drawBtn{this, "drawBtn"};
    Bound<Image> imgIconPro{this, "againIcon"};
    Bound<Text> textDesc{this, "againPrice"};

    RewardList rewards;
};
REGISTER_COMPONENT(RecruitFinishPage);

namespace {

// Diamonds and rum are kept with the user, other types in the bag. `AdCounter` is the diamond
// balance here.
double Held(PropType type) {
    if (type == PropType::Diamond) return Game::user->AdCounter();
    if (type == PropType::Rum) return Game::user->Rum();
    return Game::bagMgr->GetSinglePropByType(type)->Count();
}

}  // namespace

void RecruitFinishPage::Refresh() {
    rewards = Data<RewardList>();
    const bool isSingle = rewards.size() == 1;
    cardShowItem->SetActive(isSingle);
    if (isSingle) cardShowItem->InitWithInfo(std::make_shared<Card>(rewards[0].param));
    scrollRect->SetActive(!isSingle);
    scrollRect->ScrollToStart();
    Layout::Fill<RecruitCardItem>(*objItems, rewards);
    OfferAgain();
}

void RecruitFinishPage::OfferAgain() {
    const RecruitInfo order = Game::recruitMgr->GetLastRecruitInfo();
    const bool isPaid = order.propType != PropType::None;
    // An order without a price type hides the button. So does a balance below the price: 250 held
    // against 300 needed offers no repeat, while exactly 300 does.
    drawBtn->SetActive(isPaid && Held(order.propType) >= order.expendCount);
    if (!isPaid) return;
    imgIconPro->SetSprite(PoolLook::PriceIcon(order.propType));
    textDesc->SetText(Tools::ToDisplayUnit(Held(order.propType)) + "/" +
                      Tools::ToDisplayUnit(order.expendCount));
}

void RecruitFinishPage::Hide() {
    UIPage::Hide();
    // Comes after the page is put away, so the score's flight is not hidden behind it.
    Game::recruitAccumMgr->GetRecruitAccum().EventScoreIncreaseEffect();
}

void RecruitFinishPage::OnCloseClicked() {
    for (int i = 0; i < std::ssize(rewards); ++i) {
        // A single card flies from the large picture, since the list is hidden then. Otherwise
        // child `i` must be the cell of reward `i`, so the list has to keep the order of
        // `rewards`.
        const Node* from = rewards.size() == 1 ? cardShowItem->GetNode() : objItems->Child(i);
        RewardFlyMgr::FlyReward(rewards[i], *from);
    }
    Close();
}

void RecruitFinishPage::OnAgainClicked() {
    Close();
    Game::recruitMgr->AgainRecruit();
}
