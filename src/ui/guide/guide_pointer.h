#pragma once

#include "ui/guide/guide_arrow.h"

class Button;

/// The arrow as the player sees it, and the light that breathes under it. It lies above all pages,
/// so that no list cuts it off and no zoom resizes it, and stands back while its target is covered.
/// While it points into a dialog, a tap beside the dialog does not close it: a newcomer who misses
/// the button would lose the arrow with the dialog, and the guide would wait on nothing.
class GuidePointer : public Component {
public:
    static GuidePointer& Instance();
    static void Hide();
    /// True while the arrow waits on the player at a target.
    static bool IsPointing() { return shown && shown->aim.target; }

    /// Nothing that belongs to `holder` counts as covering the target.
    void Follow(GuideArrowInfo info, Node& holder);
    /// After a moment, the arrow drops in from above.
    void ShowAction();
    void ShowBreath() { breathLightGo->SetActive(true); }
    Node* Target() const { return aim.target.Get(); }
    /// On the screen, what the arrow's shape covers through its whole bob while it waits at a
    /// control of the pages; nothing while it points into the map, drops in, or is hidden.
    static Rect SweepOverPages();
    /// Where a press at this point is taken: to the target's middle, where the point lies on the
    /// arrow's picture as it waits at its target.
    static std::optional<Vec2> PressOnArrow(Vec2 point);

    void OnCreate() override;
    void LateUpdate() override;

private:
    /// The arrow's picture while it rests at its target, bobbing; null while it drops in or is
    /// hidden.
    const Node* RestingPicture() const;
    void ClearTweens();
    void Place();
    bool IsTargetInSight() const;
    /// Holds or lets go the veil of the dialog that the arrow points into.
    void HoldBackdrop(bool isHeld);

    static inline Handle<GuidePointer> shown;

    Bound<Node> marks{this, "guideMarks"};
    Bound<Node> arm{this, "guideArm"};
    Bound<Node> arrow{this, "guideArrowGo"};
    Bound<Node> breathLightGo{this, "guideLightGo"};

    GuideArrowInfo aim;
    Handle<Node> holder;
    Handle<Button> heldBackdrop;
    float untilNextLook = 0;
};
