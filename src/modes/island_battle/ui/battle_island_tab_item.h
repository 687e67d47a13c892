#pragma once

#include <array>

#include "ui/badges/red_point_base.h"
#include "ui/ui_page.h"

class Image;
class ScaleButton;
class ToggleGroup;

/// The island battles on the battle hub: the four seas with the islands that open them, the time
/// to the next run, and the way in. A run under way keeps its sea until the day turns.
class BattleIslandTabItem : public Component {
public:
    static constexpr std::array<int, 4> UnlockStages = {8, 22, 35, 50};

    void OnEnable() override;
    void Update() override;
    int SelectIndex() const { return selectIndex; }

private:
    HANDLER(OnTabChanged, int);
    HANDLER(OnEnterClicked);
    bool IsLocked(int tab) const;
    void AnnounceOnce();

    Bound<Node> unlockGo{this, "unlockGo"};
    Bound<Node> timerGo{this, "timerGo"};
    Bound<ScaleButton> enterBtn{this, "enterBtn"};
    Bound<Text> timerText{this, "timerText"};
    Bound<Text> unlockStageText{this, "unlockStageText"};
    Bound<Text> seaName{this, "seaName"};
    Bound<ToggleGroup> toggles{this, "toggles"};
    Bound<Image> topMaskImg{this, "topMaskImg"};
    std::array<Bound<Node>, 4> lockGos{
        {{this, "x1LockGo"}, {this, "x2LockGo"}, {this, "x3LockGo"}, {this, "x4LockGo"}}};
    int64_t lastTime = -1;
    bool isAnnouncementDue = false;
    int selectIndex = 1;
};

/// The island battles' dot: on when a new run is due, until the player looks in.
class IslandRedPoint : public RedPointBase {
public:
    static void OnEnterIsland();

private:
    void Bind() override;
    void UpdateShow() override;
};
