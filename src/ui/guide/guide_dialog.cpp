/*
 * Shows guide steps as spoken lines from a left or a right speaker, over a story scene or a veil.
 * `Show` stores the step and fades the panel in; `SetContent` then sends out the step's cue and
 * gives the line to one `GuideConversation`, which types it out. A tap first completes the typing,
 * and the next one moves on through `GuideMgr`: to another line in the same panel, or to closing
 * the panel and running whatever follows. `Hide` resets the speaker, so the next showing begins
 * with an entrance.
 */
#include "ui/guide/guide_dialog.h"

#include "islands/island_mgr.h"
#include "shell/audio_mgr.h"
#include "shell/game.h"
#include "shell/sound_define.h"
#include "ui/bindings/property_sync.h"
#include "ui/effects/fades.h"
#include "ui/guide/guide_mgr.h"
#include "ui/guide/type_text_component.h"
#include "ui/overlay.h"
#include "ui/ui.h"

namespace {

constexpr float kFadeInSeconds = 0.3f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kWeatherSeconds = 0.7f;

const char* VoiceOf(const GuideStepData& step) {
    switch (step.roleId) {
        case RoleId::Role2: return SoundDefine::GuideMan1;
        case RoleId::Role3: return SoundDefine::GuideWoman2;
        case RoleId::Role4: return SoundDefine::GuideMan3;
        default: return SoundDefine::GuideWoman1;
    }
}

}  // namespace

/// The sea behind the opening story. Fog lies on it from the cue "fog" until any other.
class GuideStoryScene : public Component {
public:
    void OnCreate() override {
        GuideMgr::Instance().On(GuideMgr::Event::GuidePostEventMsg, this, &GuideStoryScene::OnCue);
    }

private:
    void OnCue(const GuideStepData& step) {
        // Ends a fade still under way, which would pull against the new one. A step without a cue
        // sends no event, so the fog then stays as it is.
        Tweens::Kill(fog.Get());
        Tweens::Fade(fog.Get(), step.eventMsg == "fog" ? 1 : 0, kWeatherSeconds);
    }

    Bound<Node> fog{this, "fog"};
};

REGISTER_COMPONENT(GuideStoryScene);
REGISTER_COMPONENT(GuideConversation);
REGISTER_COMPONENT(GuideDialog);

void GuideConversation::SetShowInfo(const GuideStepData& stepData, bool isShowAction,
                                    std::function<void()> onFinishCallBack) {
    ShowContinueMarks(false);
    imgRoleIconProp->SetValue(int(stepData.roleId));
    // A role numbered 2 looks up the name under "guideName_role2".
    textName->SetText(Localization::Get(fmt::format("guideName_role{}", int(stepData.roleId))));
    if (!isShowAction) return StartConversation(stepData, std::move(onFinishCallBack));

    typeText->ClearContent();
    contentGo->SetAlpha(0);
    // Starts unseen and `offsetX` away from rest: with a rest of 100 and an offset of -50, it
    // slides from 50 to 100.
    contentGo->SetAnchoredPosition({restX + offsetX, 0});
    // The move and the fade run together, and the line starts only after both. The step and the
    // callback are captured by copy, because they are used after this call has returned.
    entrance = Tweens::NewSequence(this)
                   .Append(Tweens::MoveAnchoredX(contentGo, restX, kSlideSeconds))
                   .Join(Tweens::Fade(contentGo.Get(), 1, kSlideSeconds))
                   .AppendCallback([=, this] { StartConversation(stepData, onFinishCallBack); });
}

void GuideConversation::StartConversation(const GuideStepData& stepData,
                                          std::function<void()> onFinishCallBack) {
    AudioMgr::PlaySound(VoiceOf(stepData));
    // Set before the text, so that the end of this line finds its own handler and not the one of
    // the line before.
    typeText->SetOnComplete([=, this] {
        if (onFinishCallBack) onFinishCallBack();
        ShowContinueMarks(true);
    });
    typeText->SetText(Localization::Get(stepData.descKey));
}

void GuideConversation::MoveContentTo(float x) {
    restX = x;
    if (!entrance.IsActive()) contentGo->SetAnchoredPosition({x, 0});
}

void GuideConversation::ImmediateFinish() {
    // While the speaker is sliding in, the bubble still holds the line before.
    entrance.Complete();
    // Must follow the entrance, whose closing callback is what starts this line; the other way
    // round there would be no new text to skip yet.
    typeText->SkipTypeText();
}

void GuideConversation::ShowContinueMarks(bool isShown) {
    arrowGo->SetActive(isShown);
    lineGo->SetActive(isShown);
}

GuideDialog& GuideDialog::Instance() {
    return Overlay<GuideDialog>("UI/Guide/GuideDialog");
}

void GuideDialog::Show(const GuideStepData& step) {
    GuideMgr::Instance().IsGuideing = true;
    stepData = step;
    GuideMgr::Instance().ShowGuideDialogShow();
    ShowInfo();
}

void GuideDialog::ShowInfo() {
    // Made once and kept for the following story lines, until `Hide` gives it up.
    if (stepData.isStory && !welComeEffectGo) {
        welComeEffectGo = Layout::Instantiate("UI/Guide/GuideStoryScene", GetNode());
        if (welComeEffectGo) welComeEffectGo->SetAsFirstSibling();
    }
    veil->SetActive(!stepData.isStory);
    // Both speakers stay hidden during the fade; `SetContent` brings in the right one when it is
    // over.
    leftConversation->SetActive(false);
    rightConversation->SetActive(false);
    canvasGroup->SetActive(true);
    canvasGroup->SetAlpha(0);
    Tweens::Kill(canvasGroup.Get());
    Tweens::Fade(canvasGroup.Get(), 1, kFadeInSeconds).OnComplete([this] { SetContent(); });
}

void GuideDialog::SetContent() {
    // Later lines come straight here from `NextStep`, so their cues go out too, without a new
    // fade.
    if (!stepData.eventMsg.empty()) {
        GuideMgr::Instance().EmitEvent(GuideMgr::Event::GuidePostEventMsg, stepData);
    }
    leftConversation->SetActive(stepData.isLeft);
    rightConversation->SetActive(!stepData.isLeft);
    GuideConversation* speaker = stepData.isLeft ? leftConversation : rightConversation;
    // Only a change of speaker slides in: left, left, right gives a slide, none, and a slide.
    speaker->SetShowInfo(stepData, std::exchange(curConversation, speaker) != speaker);
}

void GuideDialog::OnNextStepClicked() {
    AudioMgr::PlaySound(SoundDefine::GuideBubbling);
    // During the first fade there is no speaker yet, and a tap does no more than sound.
    if (!curConversation) return;
    curConversation->IsFinish() ? NextStep() : curConversation->ImmediateFinish();
}

void GuideDialog::NextStep() {
    GuideMgr& guide = GuideMgr::Instance();
    // Reported before the queue is asked, so the answer already takes this click into account.
    guide.GuideClickedNextStep(stepData);
    if (!guide.HasGuide()) return CheckHide();
    const GuideStep next = guide.GetNextGuideStep();
    if (next.IsDialogGuide()) {
        stepData = next.GetGuideStepData();
        return SetContent();
    }
    // Closed before the next guide runs, because `Hide` clears the guiding flag and would
    // otherwise undo one that the guide had set.
    CheckHide();
    next.ExcuteGuide();
}

void GuideDialog::CheckHide() {
    // A page that opens or closes may bring the dialog straight back with another line.
    const GuideStepData last = stepData;
    Hide();
    // This page alone is opened from here, as it needs the first task as its argument; other names
    // in `openPage` open nothing at this point.
    if (last.openPage == "TaskInfoDialog") {
        UIPage::ShowPage(last.openPage, Game::islandMgr->taskManager->GetTask(0));
    }
    if (UIPage::IsOpen(last.closePage)) UIPage::ClosePage(last.closePage);
}

void GuideDialog::Hide() {
    // Read at the top, so that a step set during the calls below cannot change the answer.
    const bool endsStory = stepData.isStory;
    curConversation = nullptr;
    canvasGroup->SetActive(false);
    GuideMgr::Instance().IsGuideing = false;
    GuideMgr::Instance().HideGuideDialogShow();
    if (!endsStory) return;
    // The scenery moves out of the member into the callback, so a story that starts before the
    // transition has destroyed it makes a scene of its own.
    TransitionEffectMgr::Instance().ShowEnterEffect(
        [scenery = std::exchange(welComeEffectGo, {})] {
            if (scenery) scenery->Destroy();
        },
        [] { GuideMgr::Instance().FirstEnterGameGuide(); });
}
