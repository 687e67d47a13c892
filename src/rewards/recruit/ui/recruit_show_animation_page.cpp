/*
 * Plays the welcome of a queue of cards, one at a time, on a single page. ShowNewCards loads the
 * queue, and PresentNext takes one id off it and runs a timed sequence: flash, InitNewCard, drop,
 * Land, and the prompt to continue. OnTabContinue then moves the figure aside and fades in the
 * details. OnOkClicked starts the next card or, once the queue is empty, closes the page and runs
 * the callback.
 */
#include "rewards/recruit/ui/recruit_show_animation_page.h"

#include "cards/cards_mgr.h"
#include "cards/skill/ui/card_skill_item.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "rewards/recruit/ui/captain_summary.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/res_mgr.h"
#include "ui/ui.h"

REGISTER_COMPONENT(RecruitShowAnimationPage);

namespace {

constexpr const char* kIdleClip = "daiji";
constexpr const char* kCheerClip = "shengli";
constexpr float kDropHeight = 1100;
/// Where the captain steps to make room for the details.
constexpr float kAsideX = -380;

}  // namespace

void RecruitShowAnimationPage::ShowNewCard(int cardId, Finished onFinish) {
    ShowNewCards({cardId}, std::move(onFinish));
}

void RecruitShowAnimationPage::ShowNewCards(const std::vector<int>& ids, Finished onFinish) {
    if (ids.empty()) return onFinish ? onFinish() : void();
    auto* page = GetPage<RecruitShowAnimationPage>();
    page->cardIds.assign(ids.begin(), ids.end());
    page->onFinishCb = std::move(onFinish);
    page->SetActive(true);
    // Hides what the last welcome left on the stage; InitNewCard shows it again once the screen is
    // white.
    page->stage->SetActive(false);
    page->PresentNext();
}

void RecruitShowAnimationPage::PresentNext() {
    const auto known = Game::cardsMgr()->GetCardById(cardIds.front());
    // When the manager has no card of this id, a fresh one is made for display. The sequence
    // captures the pointer by value, which keeps the card alive until InitNewCard runs.
    const auto card = known ? known : std::make_shared<Card>(cardIds.front());
    cardIds.pop_front();

    AudioMgr::PlaySound("ui_newCaptain");
    whiteMaskImg->SetActive(true);
    whiteMaskImg->SetAlpha(0);
    // A sequence still running for an earlier card would otherwise go on calling InitNewCard and
    // Land in the middle of this one.
    Tweens::Kill(this);
    // The white is full at 0.1 s, and only then is the scene changed, so the swap is not seen. It
    // stays until 0.6 s and is gone at 1.1 s; the figure lands at 1.4 s, and the prompt appears at
    // 1.55 s, after the short squash.
    Tweens::NewSequence(this)
        .Append(Tweens::Fade(whiteMaskImg, 1, 0.1f))
        .AppendCallback([this, card] { InitNewCard(*card); })
        .AppendInterval(0.5f)
        .Append(Tweens::Fade(whiteMaskImg, 0, 0.5f))
        .AppendCallback([this] { whiteMaskImg->SetActive(false); })
        .Append(Tweens::MoveY(figureTf, 0, 0.3f).SetEase(Ease::InExpo))
        .Join(Tweens::Fade(figureTf, 1, 0.3f))
        .Join(Tweens::Scale(shadowDiTf, 1, 0.3f))
        .AppendCallback([this] { Land(); })
        .Append(Tweens::ScaleY(figureTf, 0.9f, 0.05f))
        .Append(Tweens::ScaleY(figureTf, 1, 0.1f))
        .AppendCallback([this] { continueGo->SetActive(true); });
}

void RecruitShowAnimationPage::InitNewCard(const Card& card) {
    stage->SetActive(true);
    continueGo->SetActive(false);
    infoGo->SetActive(false);
    newCardBgImg->SetSprite(ResMgr::GetCardShowBg(static_cast<int>(card.GetQulity())));
    summary->Show(card);
    Layout::Fill<CardSkillItem>(*skillItems, card.GetSkills());
    if (const SkeletonData* figure = ResMgr::GetBattleSkeletonData(card.GetBattleResPath())) {
        cardSp->SetData(figure);
        cardSp->Loop(kIdleClip);
    }

    // Resets all that the sequence and OnTabContinue animate: the spotlight returns from its place
    // aside, the shadow shrinks to nothing, and the figure waits transparent above the deck.
    spotlight->SetLocalPosition({});
    shadowDiTf->SetScale(0);
    figureTf->SetLocalPosition({0, kDropHeight});
    figureTf->SetScale(1);
    figureTf->SetAlpha(0);
}

void RecruitShowAnimationPage::Land() {
    AudioMgr::PlaySound("ui_boxDrop");
    Particles::Spawn(spotlight, "dust")->GetNode()->SetScale(2);
    Particles::Spawn(spotlight, "confetti", {0, 300});
    // A figure without the cheer clip simply stays in its idle loop.
    if (cardSp->HasClip(kCheerClip)) cardSp->PlayThenLoop(kCheerClip, kIdleClip);
}

void RecruitShowAnimationPage::OnTabContinue() {
    continueGo->SetActive(false);
    // The details are made transparent before they are activated, or they would show at full
    // strength for a moment before the fade.
    infoGo->SetAlpha(0);
    Tweens::NewSequence(this)
        .Append(Tweens::MoveX(spotlight, kAsideX, 0.3f))
        .AppendCallback([this] { infoGo->SetActive(true); })
        .Append(Tweens::Fade(infoGo, 1, 0.3f));
}

void RecruitShowAnimationPage::OnOkClicked() {
    if (!cardIds.empty()) return PresentNext();
    SetActive(false);
    // The page is closed and the member emptied before the call, so a callback that starts another
    // welcome has neither its page hidden nor its own callback wiped afterwards.
    if (const Finished onFinish = std::exchange(onFinishCb, {})) onFinish();
}
