#pragma once

#include "rewards/recruit/recruit.h"
#include "ui/ui_page.h"

class DrawButton;
class DrawOdds;

/// The dialog in which draws from one pool are paid for. Its data is the `shared_ptr<Recruit>`.
class RecruitBaseDialog : public UIPage {
public:
    void Refresh() final;
    void Hide() override;

protected:
    virtual void InitBtns() = 0;
    /// By default, what the pool holds and how far off its guaranteed card is.
    virtual void InitContent();
    void ShowPityHint(const std::string& key);

    Bound<Text> textDesc{this, "textDesc"};
    Bound<Text> textDesc1{this, "textDesc1"};

    std::shared_ptr<Recruit> recruit;
    /// They end when the dialog closes.
    Subscriptions events;

private:
    Bound<Text> textTitle{this, "titleText"};
    Bound<Image> stageImg{this, "poolPanel"};
    Bound<Image> imgIcon{this, "poolChest", Binding::Optional};
    Bound<DrawOdds> odds{this, "odds"};
};

/// For the pools that take a key, or else diamonds: one draw, ten, or every key at once.
class RecruitKeyDialog : public RecruitBaseDialog {
protected:
    void InitBtns() override;
    /// The pool that the buttons draw from.
    virtual Recruit& ChosenPool() const { return *recruit; }

private:
    HANDLER(OnRecruit1Clicked);
    HANDLER(OnRecruit10Clicked);
    HANDLER(OnRecruitMaxClicked);
    HANDLER(OnToggleMaxClicked, bool);

    void EventCountChange(double count);
    void Buy(const RecruitInfo& info);

    Bound<Image> imgKeyIconProp{this, "keyIcon"};
    Bound<Text> textCount{this, "keyCount"};
    Bound<DrawButton> btnOpen1Go{this, "btnOpen1"};
    Bound<DrawButton> btnOpen10Go{this, "btnOpen10"};
    Bound<DrawButton> btnOpenMaxGo{this, "btnOpenMax"};
    Bound<Node> objToggle{this, "allKeysGo"};
    Bound<Toggle> selectMax{this, "allKeysSwitch"};
};
