/*
 * Declares the on-screen pages of a new world stage: a top bar for money and time, a bottom bar
 * that opens other pages, and a task page that holds the key point banner. The three pages share
 * the base NewWorldUIPage and override its OnCreate and Refresh hooks; the top and task pages also
 * override Hide. Widgets are reached through Bound fields, each tied to its owner and a string
 * key, and click handlers are declared with HANDLER. The bottom bar keeps handles to a page and a
 * selected button between clicks.
 */
#pragma once

#include "base/big_double.h"
#include "ui/widgets/finish_banner.h"
#include "world/new_world/ui/new_world_ui_page.h"

class Image;
class ProgressBar;
class PropItem;
class TaskItemGroupView;
class Text;

// OnChangeSelect takes one of these rather than a node, so code outside the bottom page can name
// an entry without reaching its private buttons.
enum class NewWorldBottomFuncType { Card, Game, Talent };

/// The stage's purse and income, the diamonds, and the time to the daily renewal.
class NewWorldTopPage : public NewWorldUIPage {
public:
    void OnCreate() override;
    void Refresh() override;
    void Hide() override;

private:
    void ShowCoins(BigDouble coins);
    void ShowIncome();
    void ShowDiamonds(int diamonds);
    void ShowLeftTime();

    HANDLER(OnDiamondClicked);

    Bound<Node> rtRightInfo{this, "rtRightInfo"};
    Bound<Text> coinText{this, "coinText"};
    Bound<Text> coinPreMinProp{this, "coinPreMinProp"};
    Bound<Text> diamondText{this, "diamondText"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textLeftTime{this, "textLeftTime"};
    Subscriptions events;
};

/// The new world's bottom bar: the captains, the island itself, and the stage's talents.
class NewWorldBottomPage : public NewWorldUIPage {
public:
    void OnCreate() override;
    void Refresh() override;
    void OnChangeSelect(NewWorldBottomFuncType funcType);

private:
    void OpenFromBar(std::string_view pageName, Node* button);
    void CloseOther();
    void SetCurSelectedGo(Node* button);

    HANDLER(OnCardsClicked);
    HANDLER(OnTalentClicked);
    HANDLER(OnGameClicked);

    Bound<Node> rtBottom{this, "rtBottom"};
    Bound<Node> cardGo{this, "cardGo"};
    Bound<Node> gameGo{this, "gameGo"};
    Bound<Node> talentGo{this, "talentGo"};
    Bound<Node> talentIcon{this, "talentIcon"};
    // A Handle can be tested before use, as the talent page does with its flying icon, which
    // matters for a page or node that other code may destroy.
    Handle<UIPage> curPage;
    Handle<Node> curSelectedGo;
};

/// The banner that drops in when a key point is reached, with what it pays at home.
class NewTaskKeyPointFinishItem : public FinishBanner {
public:
    void Show();
    void RefreshDots(int keyPointProgress);

private:
    Bound<Node> objDots{this, "objDots"};
};

/// The stage's tasks and key points, its captain, and the ways to pause and to end it.
class NewWorldTaskPage : public NewWorldUIPage {
public:
    void OnCreate() override;
    void Refresh() override;
    void Hide() override;

private:
    void EventKeyPointProgressChange(const IEventParam* param);
    void ShowNextReward(bool isFlying);
    void EventTaskCompletedCountChange();
    void SetProgress();
    void RefreshDots(int progress);
    void EventResetTaskUIVisible(bool isVisible);
    void EventRefreshLeftTime();

    HANDLER(OnInfoClicked);
    HANDLER(OnDetailClicked);
    HANDLER(OnHomeClicked);
    HANDLER(OnEndClicked);

    Bound<Node> rtTaskGroup{this, "rtTaskGroup"};
    Bound<Node> rtCollectAll{this, "rtCollectAll"};
    // The key here is objItemGroup, not the field's name, so the field can be renamed freely, but
    // a change to the key has to be matched in this string.
    Bound<TaskItemGroupView> taskItems{this, "objItemGroup"};
    Bound<ProgressBar> imgPropgress{this, "imgPropgress"};
    Bound<Text> textPropgress{this, "textPropgress"};
    Bound<Node> objDots{this, "objDots"};
    Bound<NewTaskKeyPointFinishItem> keyPointFinishItem{this, "keyPointFinishItem"};
    Bound<PropItem> propItem{this, "propItem"};
    Bound<Node> btnFinishedGo{this, "btnFinishedGo"};
    Bound<Node> objBtnDetail{this, "objBtnDetail"};
    Bound<Node> objBtnEnd{this, "objBtnEnd"};
    Bound<Node> objButtom{this, "objButtom"};
    Bound<Node> btnInfoGo{this, "btnInfoGo"};
    Bound<Image> imgIconBgProp{this, "imgIconBgProp"};
    Bound<Image> imgIcon{this, "imgIcon"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textLeftTime{this, "textLeftTime"};
    Subscriptions events;
    int lastProgressTarget = 0;
};
