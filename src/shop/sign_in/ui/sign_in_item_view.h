#pragma once

#include "shell/model_base.h"
#include "ui/ui_page.h"

class PropItem;

/// One day of the sign-in calendar: claimed, ready, next in line with its countdown, or later.
class SignInItemView : public Component {
public:
    void UpdateItem(int newDay);

    void OnEnable() override;
    void OnDisable() override { events.Clear(); }

    /// Claims the current day, and sends its rewards flying from `source`.
    static void ClaimFrom(Node& source);

private:
    HANDLER(OnSignItemClicked);
    void ShowState();

    Bound<Node> objLight{this, "objLight"};
    Bound<PropItem> propItem{this, "propItem"};
    Bound<Text> textCount{this, "textCount"};
    Bound<Text> textDay{this, "textDay"};
    Bound<Text> textTime{this, "textTime"};
    Bound<Text> textWeek{this, "textWeek"};
    Bound<Node> objLock{this, "objLock"};
    Bound<Node> objOk{this, "objOk"};
    Bound<Node> bg1{this, "bg1"};
    Bound<Node> bg2{this, "bg2"};
    Bound<Node> prizeMark{this, "prizeMark"};
    Bound<Node> redGo{this, "redGo"};
    int day = 0;
    Subscriptions events;
};
