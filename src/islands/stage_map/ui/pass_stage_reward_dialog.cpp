/*
 * Shows the first reward of the island left behind and then leads the player on. Refresh picks the
 * reward and starts the entrance, which reveals it part of the way through. Closing takes one of
 * two paths: a card goes on to the recruit page and perhaps to naming, anything else may fly off,
 * and the guide resumes at the end of either.
 */
#include "config/island_tables.h"
#include "profile/naming/player_name.h"
#include "rewards/recruit/ui/recruit_show_animation_page.h"
#include "rewards/reward_manager.h"
#include "rewards/ui/reward_item.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/user.h"
#include "ui/guide/guide_mgr.h"
#include "ui/ui.h"

namespace {

void ResumeGuide() {
    GuideMgr::Instance().CheckGuide(GuideMgr::TriggerKey::Home, GuideMgr::CheckPoint::StageChange,
                                    true);
}

/// The only card that an island pays is the player's first captain. Having met her, a player who
/// has no name yet is asked for one.
void AfterFirstCaptain() {
    if (PlayerName::HasBeenRenamed()) return ResumeGuide();
    // The guide waits until the naming page is closed, so that the two do not compete for the
    // player.
    if (UIPage* naming = UIPage::ShowPage("RenameDialog")) naming->OnPageClosed = ResumeGuide;
}

}  // namespace

/// Presents the reward of the island just left, which was granted on sailing.
class PassStageRewardDialog : public UIPage {
public:
    // The entrance animates the height from zero, so the designed height is noted once, before the
    // first run changes it.
    void OnCreate() override { defaultHeight = background->Size().y; }

    void Refresh() override {
        const IslandCfg* left =
            IslandCfgMgr::Instance().GetDataByID(std::max(Game::user->Stage() - 1, 1));
        const RewardList rewards =
            left ? Game::rewardMgr->ParseReward(left->rewardId, true) : RewardList{};
        // An island without rewards gets an empty record, and the reveal then shows neither view.
        rewardData = rewards.empty() ? RewardData{} : rewards.front();
        cardView->SetActive(false);
        plainView->SetActive(false);
        PlayEntrance();
    }

    void Hide() override {
        // The state is read before the base class closes the page. A Hide on a page that was not
        // open must not show the card or resume the guide again.
        const bool wasOpen = isActived;
        UIPage::Hide();
        if (!wasOpen) return;
        Tweens::Kill(this);
        if (rewardData.propType == PropType::Card) {
            // The guide is not resumed here, because AfterFirstCaptain does that once the card has
            // been seen.
            return RecruitShowAnimationPage::ShowNewCard(rewardData.param, AfterFirstCaptain);
        }
        // A page closed before the reveal has no visible item that could fly off.
        if (plainView->GetNode()->IsActiveSelf()) plainView->ShowFlyEffect();
        ResumeGuide();
    }

private:
    void PlayEntrance() {
        const auto growTo = [this](float height, float seconds) {
            return Tweens::Size(background, {background->SizeDelta().x, height}, seconds);
        };
        // A run still under way from an earlier opening would fight the resets below.
        Tweens::Kill(this);
        background->SetAlpha(0);
        background->SetHeight(0);
        confirmBtn->SetAlpha(0);
        AudioMgr::PlaySound(SoundDefine::PassStageReward2);
        // The background overshoots by 80 and settles, the reward appears after 0.05 + 0.2 + 0.15
        // = 0.4 seconds, and the button is fully visible at 0.9. The background's fade runs
        // alongside from the start.
        Tweens::NewSequence(this)
            .AppendInterval(0.05f)
            .Append(growTo(defaultHeight + 80, 0.2f))
            .Append(growTo(defaultHeight, 0.15f))
            .AppendCallback([this] { RevealReward(); })
            .Append(Tweens::Fade(confirmBtn, 1, 0.5f))
            .Insert(0, Tweens::Fade(background, 1, 0.5f));
    }

    void RevealReward() {
        if (rewardData.propType == PropType::Card) {
            cardView->SetActive(true);
            cardView->Init(rewardData);
            cardView->ShowLightEffect(0);
        } else if (rewardData.propType != PropType::None) {
            plainView->SetActive(true);
            plainView->UpdateItem(rewardData);
            plainView->ShowLightEffect(0);
        }
    }

    Bound<Node> background{this, "background"};
    Bound<ShowRewardCardItem> cardView{this, "cardView"};
    Bound<ShowRewardItem> plainView{this, "plainView"};
    Bound<Node> confirmBtn{this, "confirmBtn"};
    RewardData rewardData;
    float defaultHeight = 0;
};

REGISTER_COMPONENT(PassStageRewardDialog);
