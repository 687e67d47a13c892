#pragma once

#include "shell/model_base.h"
#include "ui/ui_page.h"

class BhvScalePingPong;

/// Shows how long the production doubling lasts, and adds two hours for an advert.
class MidasDialog : public UIPage {
public:
    void Active() override;
    void Refresh() override;
    void TickPerSecond() override { ShowAdvertButton(); }
    void Hide() override;

private:
    void ShowCountDown();
    void ShowTips();
    void ShowAdvertButton();
    void ShowWatchedTime();
    HANDLER(OnVideoClicked);
    HANDLER(OnDescClicked);

    Bound<Text> textTitle{this, "titleText"};
    Bound<Image> iconImg{this, "iconImg"};
    Bound<Image> coinImg{this, "coinImg"};
    Bound<Node> addSpeedGo{this, "addSpeedGo"};
    Bound<Text> textDesc{this, "textDesc"};
    Bound<Button> descBtn{this, "textDesc"};
    Bound<Text> textTime{this, "textTime"};
    Bound<Image> imgProgress{this, "imgProgress"};
    Bound<Node> objTips{this, "objTips"};
    Bound<Text> textTipValue{this, "textTipValue"};
    Bound<Text> textTipPer{this, "textTipPer"};
    Bound<ScaleButton> adBtn{this, "adBtn"};
    Bound<BhvScalePingPong> adPulse{this, "adPulse"};

    /// An advert's time is on its way into the bar, which the countdown leaves alone meanwhile.
    bool isActioning = false;
    Subscriptions events;
};
