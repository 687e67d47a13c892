/*
 * Runs the rating page from its entrance to the player's answer. Refresh clears the stars and
 * folds the speech bubble away, and the callbacks of two animations then lead to the bubble's
 * swing. Each click on a star goes through SetStars, which keeps the number, the lit stars and the
 * button in step, and confirming reads that number.
 */
#include "profile/rating/rating_dialog.h"

#include "engine/animation/skeleton.h"
#include "profile/rating/rating_mgr.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "ui/links.h"
#include "ui/ui.h"

REGISTER_COMPONENT(RatingDialog);

namespace {

constexpr int kStarsForStore = 4;

}  // namespace

void RatingDialog::Refresh() {
    SetStars(0);
    Tweens::Kill(this);
    descbgGo->SetScale({0, 1});
    roleAnimation->Play("chuchang", [this] {
        roleAnimation->Play("kaiqiang", [this] {
            roleAnimation->Loop("daiji");
            ShowSpeechBubble();
        });
    });
    EventAnalyticsMgr::LogEvent("rating_dialog_show");
}

void RatingDialog::ShowSpeechBubble() {
    const auto turnTo = [this](float degrees) {
        return Tweens::Rotate(descbgGo, degrees, 0.2f).SetEase(Ease::InCubic);
    };
    descbgGo->SetRotation(30);
    Tweens::NewSequence(this)
        .Append(turnTo(0))
        .Join(Tweens::Scale(descbgGo, 1.0f, 0.2f).SetEase(Ease::InCubic))
        .Append(turnTo(-12))
        .Append(turnTo(0));
}

void RatingDialog::SetStars(int count) {
    star = count;
    // Star i is lit when i < count: a click on index 2 gives a count of 3, which lights children
    // 0, 1 and 2.
    for (int i = 0; i < starsGo->ChildCount(); ++i)
        starsGo->Child(i)->Child(0)->SetActive(i < count);
    btnRating->SetInteractableWithGray(count > 0);
}

void RatingDialog::OnStarClicked(int index) {
    SetStars(index + 1);
}

void RatingDialog::OnRatingClicked() {
    if (star == 0) return;
    if (star < kStarsForStore) {
        TipMgr::Show(Localization::Get("RatingDialog_prompt"));
    } else {
        Links::JumpMarketShop();
    }
    // Reached from both branches, so a low rating is recorded as well.
    Game::ratingMgr->Rating(star);
    EventAnalyticsMgr::LogEvent("rating", "star", star);
    Close();
}
