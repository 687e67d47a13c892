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
    Bound<GuideArrow> arenaArrow{this, "arenaArrow"};
};

/// The entry of the island battles or, with `isArena`, of the arena, which counts down its season
/// and is announced the first time that it is open.
class BattleModeEntry : public Component {
public:
    void OnEnable() override;
    void Update() override;
    void Configure(LayoutAttributes& attributes) override;

private:
    HANDLER(OnClicked);
    int UnlockStage() const;
    void ShowChallengesLeft();
    void AnnounceOnce();

    Bound<Node> lockGo{this, "lockGo"};
    Bound<Text> stateText{this, "stateText"};
    Bound<Node> stateGo{this, "stateGo"};
    Bound<Node> timerGo{this, "timerGo"};
    Bound<Text> timerText{this, "timerText"};
    bool isArena = false;
    bool isAnnouncementDue = false;
    int64_t lastTime = -1;
};
