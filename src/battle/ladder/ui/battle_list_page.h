#pragma once

#include "ui/ui_page.h"

class GuideArrow;

/// The way into every kind of battle: the stage ladder, the other modes and the saved teams.
class BattleListPage : public UIPage {
public:
    void Refresh() override;
    /// Points at the entry where a task of this kind is done.
    void ShowGuideArrow(const std::string& guideType);

private:
    HANDLER(OnTeamClicked);
    HANDLER(OnCloseClicked);

    Bound<Node> pvpGroup{this, "pvpGroup"};
    Bound<GuideArrow> guideArrow{this, "guideArrow"};
};

/// The entry of the island battles or, with `isArena`, of the arena.
class BattleModeEntry : public Component {
public:
    void OnEnable() override;
    void Configure(LayoutAttributes& attributes) override;

private:
    HANDLER(OnClicked);
    int UnlockStage() const;
    void ShowChallengesLeft();

    Bound<Node> lockGo{this, "lockGo"};
    Bound<Text> stateText{this, "stateText"};
    Bound<Node> stateGo{this, "stateGo"};
    bool isArena = false;
};
