#pragma once

#include <vector>

#include "shell/model_base.h"
#include "ui/ui_page.h"

class ActivitySevenLoginGroupItem;
class ScaleButton;

/// The seven days side by side, what each pays on both tracks, the day to buy next, and the
/// purchase of the richer track.
class ActivitySevenLoginDialog : public UIPage {
public:
    void OnCreate() override;
    void Refresh() override;
    void Hide() override;

    ActivitySevenLoginGroupItem* GetItem(int day) const;

private:
    void ResetAdvBtnShow();
    void EventCountdown();
    void EventLoginDayChange();
    void EventAdvRewardStateChange();
    void EventEndActivity();

    HANDLER(OnClickedInfo);
    HANDLER(OnBuyClicked);

    Bound<Text> textDay{this, "textDay"};
    Bound<Text> textTime{this, "textTime"};
    Bound<Node> timeGo{this, "timeGo"};
    Bound<Text> textTimeDsec{this, "textTimeDsec"};
    Bound<Node> textActivityEnd{this, "textActivityEnd"};
    Bound<Text> textPrice{this, "textPrice"};
    Bound<Node> contenGo{this, "contenGo"};
    Bound<ScaleButton> btnBuyAdv{this, "btnBuyAdv"};
    Bound<Node> btnGreenBuyGo{this, "btnGreenBuyGo"};
    Bound<Node> boughtGo{this, "boughtGo"};

    std::vector<ActivitySevenLoginGroupItem*> items;
    Subscriptions events;
};
