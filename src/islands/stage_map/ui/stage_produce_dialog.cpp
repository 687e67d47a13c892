/*
 * Shows the medal page for the island just reached, then hands over to the reward page. Refresh
 * fills in the texts, hides their group and plays the medal's first animation; when that ends, its
 * callback fades the group in and starts the looping one. Hiding the open page brings up the
 * reward dialog.
 */
#include "engine/animation/skeleton.h"
#include "islands/island_mgr.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "shell/tools.h"
#include "shell/user.h"
#include "ui/ui.h"

/// Strikes a medal for the island just reached, and tells its income multiple.
class StageProduceDialog : public UIPage {
public:
    void Refresh() override {
        textStage->SetText(std::to_string(Game::user->Stage()));
        textIslandName->SetText(Game::islandMgr->GetIslandName());
        textProduce->SetText(Localization::Format(
            "common_produceX", Tools::ToDisplayUnit(Game::islandMgr->GetIncomeMultiple())));
        // A fade still running from an earlier showing would go on changing the alpha, so it is
        // killed before the reset.
        Tweens::Kill(infoGroup);
        infoGroup->SetAlpha(0);
        effect->Play("xunzhang", [this] {
            Tweens::Fade(infoGroup, 1, 0.5f);
            effect->Loop("xunhuan");
        });
        AudioMgr::PlaySound(SoundDefine::RankUp);
    }

    void Hide() override {
        // Read before the base call, so that hiding a page that was not open does not bring up the
        // reward dialog.
        const bool wasOpen = isActived;
        UIPage::Hide();
        if (wasOpen) ShowPage("PassStageRewardDialog");
    }

private:
    Bound<Skeleton> effect{this, "medal"};
    Bound<Node> infoGroup{this, "infoGroup"};
    Bound<Text> textStage{this, "textStage"};
    Bound<Text> textIslandName{this, "textIslandName"};
    Bound<Text> textProduce{this, "textProduce"};
};

REGISTER_COMPONENT(StageProduceDialog);
