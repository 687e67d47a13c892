#pragma once

#include "engine/animation/tween.h"
#include "engine/layout/layout.h"
#include "ui/guide/guide_step.h"

class ImagePropertyIntSync;
class Text;
class TypeTextComponent;

/// A speaker with their speech bubble, on one side of the screen.
class GuideConversation : public Component {
public:
    /// With `isShowAction` the speaker slides in first.
    void SetShowInfo(const GuideStepData& stepData, bool isShowAction,
                     std::function<void()> onFinishCallBack = {});
    void StartConversation(const GuideStepData& stepData, std::function<void()> onFinishCallBack);
    void ImmediateFinish();
    bool IsFinish() const { return arrowGo->IsActiveSelf(); }
    Node* GetContentGo() const { return contentGo.Get(); }
    /// Where the speaker and bubble rest, across the screen from what a line shows in the world.
    /// A speaker sliding in comes to a stop there.
    void MoveContentTo(float x);

    void Configure(LayoutAttributes& attributes) override { attributes.Read("offsetX", offsetX); }

private:
    void ShowContinueMarks(bool isShown);

    Bound<Node> contentGo{this, "contentGo"};
    Bound<ImagePropertyIntSync> imgRoleIconProp{this, "imgRoleIcon"};
    Bound<Text> textName{this, "textName"};
    Bound<TypeTextComponent> typeText{this, "typeText"};
    Bound<Node> arrowGo{this, "arrowGo"};
    Bound<Node> lineGo{this, "lineGo"};

    float offsetX = 0;
    float restX = 0;
    Tween entrance;
};

/// Where the guide's lines are spoken, over whatever is on screen. One tap finishes the typing and
/// the next moves on; the dialog stays open for as long as lines follow each other.
class GuideDialog : public Component {
public:
    static GuideDialog& Instance();

    void Show(const GuideStepData& step);
    GuideConversation* GetLeftConversation() const { return leftConversation.Get(); }

private:
    HANDLER(OnNextStepClicked);

    void ShowInfo();
    void SetContent();
    void NextStep();
    void CheckHide();
    void Hide();

    Bound<Node> canvasGroup{this, "guideTalk"};
    Bound<Node> veil{this, "guideVeil"};
    Bound<GuideConversation> leftConversation{this, "leftConversation"};
    Bound<GuideConversation> rightConversation{this, "rightConversation"};

    /// The scenery of the opening story.
    Handle<Node> welComeEffectGo;
    GuideConversation* curConversation = nullptr;
    GuideStepData stepData;
};
