/*
 * Lets the player pick one group of the myth pool and buy draws for diamonds. A tap on a face
 * stores its group in the myth manager's CurSelectGroup, which is where the dialog reads the
 * selection back from. A draw button leads through a confirmation to BuyDraws, then to the welcome
 * of a new card, and last to the list of rewards.
 */
#include "cards/cards_mgr.h"
#include "cards/ui/card_show_item.h"
#include "config/recruit_tables.h"
#include "rewards/recruit/recruit_accum_mgr.h"
#include "rewards/recruit/recruit_myth_mgr.h"
#include "rewards/recruit/ui/draw_controls.h"
#include "rewards/recruit/ui/recruit_show_animation_page.h"
#include "rewards/ui/show_rewards_dialog.h"
#include "shell/game.h"
#include "ui/dialogs/prompt_dialog.h"
#include "ui/ui.h"

/// The myth pool: the player picks a legend, and draws for diamonds towards that one.
class RecruitMythDialog : public UIPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    HANDLER(OnRecruit1Clicked);
    HANDLER(OnRecruit10Clicked);

    void UpdateItemShow();

    Bound<Node> items{this, "legends"};
    Bound<DrawButton> btnOpen1{this, "btnOpen1"};
    Bound<DrawButton> btnOpen10{this, "btnOpen10"};
    Bound<DrawOdds> odds{this, "odds"};
};
REGISTER_COMPONENT(RecruitMythDialog);

namespace {

/// Only the first card of a draw is welcomed.
void ShowWinnings(const RewardList& rewards) {
    // Finds the first card in the list and passes on its id only if the card is new. With no id to
    // welcome, ShowNewCards runs the callback at once and the rewards dialog opens straight away.
    // The callback holds its own copy of the rewards, because it may run long after this function
    // has returned.
    const auto card = std::ranges::find(rewards, PropType::Card, &RewardData::propType);
    std::vector<int> newIds;
    if (card != rewards.end() && Game::cardsMgr()->IsNewCard(card->param)) newIds = {card->param};
    RecruitShowAnimationPage::ShowNewCards(newIds,
                                           [rewards] { ShowRewardsDialog::ShowRewards(rewards); });
}

void AskToDraw(int draws) {
    const std::string question =
        Localization::Format("common_cost_diamon", RecruitMythMgr::PriceOf(draws));
    // Nothing is bought until the prompt calls back, so `draws` is captured by value. An empty
    // result shows nothing at all.
    PromptDialog::ShowTip(question, [draws] {
        const RewardList rewards = Game::recruitMythMgr->BuyDraws(draws);
        if (!rewards.empty()) ShowWinnings(rewards);
    });
}

}  // namespace

void RecruitMythDialog::Refresh() {
    const auto offer = [](DrawButton& button, int draws) {
        // The button and the question in AskToDraw both take the price from PriceOf, so they show
        // the same sum.
        button.Offer(draws, PropType::Diamond, RecruitMythMgr::PriceOf(draws));
    };
    offer(*btnOpen1, 1);
    offer(*btnOpen10, Recruit::kTenDraw);
    odds->InitTips(RecruitType::Myth);
    UpdateItemShow();
}

void RecruitMythDialog::Hide() {
    UIPage::Hide();
    Game::recruitAccumMgr->GetRecruitAccum().EventScoreIncreaseEffect();
}

void RecruitMythDialog::UpdateItemShow() {
    RecruitMythMgr& myth = *Game::recruitMythMgr;
    Layout::Fill<CardShowItem>(*items, myth.DictCfgs().Keys(), [&](CardShowItem& face, int group) {
        // The first id in the group's first row stands for the whole group. The key comes from the
        // same dictionary, so the lookup finds its group.
        const std::vector<int>& shown = myth.DictCfgs().Find(group)->front()->param;
        // Returning here skips only this face; the other groups are still filled.
        if (shown.empty()) return Log::Error("Myth group {} names no captain", group);
        // The handler outlives this call, so it keeps `group` by value and fetches the manager
        // again instead of holding the local reference. Filling all the faces again also takes the
        // mark off the group chosen before.
        face.Init(shown.front(), [this, group](CardShowItem&) {
            Game::recruitMythMgr->CurSelectGroup = group;
            UpdateItemShow();
        });
        face.SetNameCountVisible(true);
        face.SetSelected(group == myth.CurSelectGroup);
    });
}

void RecruitMythDialog::OnRecruit1Clicked() {
    AskToDraw(1);
}

void RecruitMythDialog::OnRecruit10Clicked() {
    AskToDraw(Recruit::kTenDraw);
}
