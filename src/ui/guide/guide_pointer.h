#pragma once

#include "ui/guide/guide_arrow.h"

/// The arrow as the player sees it, and the light that breathes under it. It lies above all pages,
/// so that no list cuts it off and no zoom resizes it, and stands back while its target is covered.
class GuidePointer : public Component {
public:
    static GuidePointer& Instance();
    static void Hide();

    /// Nothing that belongs to `holder` counts as covering the target.
    void Follow(GuideArrowInfo info, Node& holder);
    /// After a moment, the arrow drops in from above.
    void ShowAction();
    void ShowBreath() { breathLightGo->SetActive(true); }
    Node* Target() const { return aim.target.Get(); }

    void OnCreate() override { shown = this; }
    void LateUpdate() override;

private:
    void ClearTweens();
    void Place();
    bool IsTargetInSight() const;

    static inline Handle<GuidePointer> shown;

    Bound<Node> marks{this, "guideMarks"};
    Bound<Node> arm{this, "guideArm"};
    Bound<Node> arrow{this, "guideArrowGo"};
    Bound<Node> breathLightGo{this, "guideLightGo"};

    GuideArrowInfo aim;
    Handle<Node> holder;
    float untilNextLook = 0;
};
