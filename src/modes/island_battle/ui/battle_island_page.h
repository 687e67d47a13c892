#pragma once

#include <functional>
#include <vector>

#include "engine/animation/tween.h"
#include "shell/model_base.h"
#include "ui/ui_page.h"

class CardHead;
struct IsLandBattleCfg;
class Image;
class ScrollView;

/// One stop of the run on the island battle's sea: passed, the one to fight, or still ahead.
class IslandStageItem : public Component {
public:
    void SetIslandBattleCfg(int stage, const IsLandBattleCfg* cfg);
    /// Shows the stop being passed, dot by dot, and then runs `onFinish`.
    void PassStage(std::function<void()> onFinish);
    void ShowCurrentState();
    void UpdateState();
    int Stage() const { return stage; }

    std::function<void()> OnClickBattle;

private:
    HANDLER(OnClicked);
    void SetIcon(const char* sprite);

    Bound<Text> nameText{this, "nameText"};
    Bound<Text> placeText{this, "placeText"};
    Bound<Node> dotImgs{this, "dotImgs"};
    Bound<Image> iconImg{this, "iconImg"};
    Bound<Node> curGoImg{this, "curGoImg"};
    Bound<Node> curGoDiTf{this, "curGoDiTf"};
    Bound<Node> bossGo{this, "bossGo"};
    Tween breathSeq;
    int stage = 0;
};

/// A run of the island battles: the twenty stages on the sea, the time left in the day, and the
/// ways to the fight, the crew, the treasures, the shop and the skip. Its data is the difficulty.
class BattleIsLandPage : public UIPage {
public:
    void OnCreate() override;
    void Refresh() override;
    void TickPerSecond() override;
    void Hide() override;

    /// Plays the passing of the stages, one after the other, then runs `onFinish`; it does not
    /// run when the page closes first.
    void PassStages(std::vector<int> stages, std::function<void()> onFinish);
    /// The fight of the current stage, as a tap on it or on the fight button starts it.
    void FightCurrentStage();

private:
    HANDLER(OnFightClicked);
    HANDLER(OnShopClicked);
    HANDLER(OnBagClicked);
    HANDLER(OnCardsClicked);
    HANDLER(OnRandomClicked);
    HANDLER(OnChallengeClicked);
    HANDLER(OnSkipClicked);
    HANDLER(OnInfoClicked);
    void OnStageWon();
    void PassNextStage(std::function<void()> onFinish);
    void EndPassing(const std::function<void()>& onFinish);
    void OnRandomCountChange(int count);
    void ShowChallenge();
    void ShowTabMask();
    void ShowOwnedTreasures();
    /// Offers again the treasures of a choice that the game ended on.
    void OfferOpenTreasureChoice();

    Bound<Text> timerText{this, "timerText"};
    Bound<Text> treasureCountProp{this, "treasureCountProp"};
    Bound<Node> stageRow{this, "stageRow"};
    Bound<ScrollView> scrollRect{this, "scrollRect"};
    Bound<Node> challengeBtnGo{this, "challengeBtnGo"};
    Bound<CardHead> challengeHeadImg{this, "challengeHeadImg"};
    Bound<Node> skipBtnGo{this, "skipBtnGo"};
    Bound<Node> deathIconGo{this, "deathIconGo"};
    Bound<Image> topMaskImg{this, "topMaskImg"};
    Bound<Node> btnShopGo{this, "btnShopGo"};
    Bound<Node> btnBagGo{this, "btnBagGo"};
    Bound<Node> ownedRow{this, "ownedRow"};
    Bound<Node> ownedIcons{this, "ownedIcons"};
    std::vector<IslandStageItem*> items;
    std::vector<int> passing;
    bool showing = false;
    size_t shownTreasures = 0;
    Subscriptions events;
};
