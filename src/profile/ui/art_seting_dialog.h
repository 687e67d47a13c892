#pragma once

#include "ui/ui_page.h"

/// Where the player changes their looks. It holds the tabs; each tab's contents are a page of
/// their own, which it opens over its paper.
class ArtSetingDialog : public UIPage {
public:
    enum class ArtType { None, Avatar, AvatarFrame, DieEffect, BattleScreen };

    void Refresh() override;
    void Hide() override;
    /// New avatars come with every recruit, so only the other three kinds get a badge.
    void UpdateRedPointShow();

    /// Hears of every change of tab, and of the closing.
    static inline std::function<void()> ToggleChangeCallback;

private:
    HANDLER(SwitchArtType, ArtType);

    Bound<ToggleGroup> tabs{this, "tabs"};
    Bound<Node> redPointAwatarFrameGo{this, "redPointAwatarFrameGo"};
    Bound<Node> redDieEffectGo{this, "redDieEffectGo"};
    Bound<Node> redBattleScreenGo{this, "redBattleScreenGo"};
    ArtType curArtType = ArtType::None;
    Handle<UIPage> curShowPage;
};
