#pragma once

#include "engine/animation/tween.h"
#include "engine/layout/layout.h"

class Image;
class LadderMarch;
class ProgressBar;
class Text;

/// One stop on the ladder's route: passed, next, or still ahead.
class StageItem : public Component {
public:
    /// Beyond the last stage it hides.
    void SetStage(int id);

    std::function<void()> OnBattleClicked;

private:
    HANDLER(OnClicked);

    Bound<Image> bgImg{this, "bgImg"};
    Bound<Image> iconImg{this, "iconImg"};
    Bound<Text> levelText{this, "levelText"};
    Bound<Node> bossTagGo{this, "bossTagGo"};
    Bound<Node> currentGo{this, "currentGo"};
    Bound<Node> lockedGo{this, "lockedGo"};
    Bound<Node> passedGo{this, "passedGo"};
    int stageId = 0;
};

/// The ladder's panel: the march, the route, the rum that has gathered, and the ways to fight on.
class BattleStageItem : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

private:
    HANDLER(OnBattleClicked);
    HANDLER(OnColectRumClicked);
    HANDLER(OnNextLevelClicked);
    HANDLER(OnInstanBattleClicked);

    void OnRumStageChanged();
    void OnAccRumChanged();
    void ShowStage();
    void StartMarch();
    void ShowUpgardeTip();

    Bound<LadderMarch> march{this, "march"};
    Bound<Text> rumBattleTitleText{this, "rumBattleTitleText"};
    Bound<Text> rumProduceText{this, "rumProduceText"};
    Bound<Node> upgradeTipTf{this, "upgradeTipTf"};
    Bound<Text> prePerMinText{this, "prePerMinText"};
    Bound<Text> curPerMinText{this, "curPerMinText"};
    Bound<Text> accRumText{this, "accRumText"};
    Bound<ProgressBar> autoProgressBar{this, "autoProgressBar"};
    Bound<Node> autoFullLightImg{this, "autoFullLightImg"};
    Bound<Image> rumIconImg{this, "rumIconImg"};
    Bound<Node> unlockedGroupGo{this, "unlockedGroupGo"};
    Bound<Node> lockedGroupGo{this, "lockedGroupGo"};
    Bound<Node> rateGo{this, "rateGo"};
    Bound<Node> instantBattleGo{this, "instantBattleGo"};
    Bound<Node> stageItems{this, "stageItems"};
    /// The rate that the panel shows; 0 before the first win.
    double shownRate = 0;
    int64_t lastFrameCount = -1;
    Tween upgradeTip;
};
