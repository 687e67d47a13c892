#pragma once

#include "base/big_double.h"
#include "engine/layout/layout.h"
#include "shell/model_base.h"

class Text;
enum class PropType;

/// The player's coins, rum and diamonds, on the home screen and in the header of full-screen pages.
/// A tap on one leads to where more is to be had.
class HomeTopBar : public Component {
public:
    void OnEnable() override;
    void OnDisable() override { subscriptions.Clear(); }

    /// Where a reward of this type flies to; null for anything but the three currencies.
    Node* IconOf(PropType propType) const;

private:
    HANDLER(OnCoinClicked);
    HANDLER(OnRumClicked);
    HANDLER(OnDiamondClicked);

    void ShowCoins(BigDouble coins);
    void ShowRum(double rum);
    void ShowDiamonds(int diamonds);

    Bound<Text> coinText{this, "coinText"};
    Bound<Text> rumText{this, "rumText"};
    Bound<Text> diamondText{this, "diamondText"};
    Bound<Node> coinIconGo{this, "coinIconGo"};
    Bound<Node> rumIconGo{this, "rumIconGo"};
    Bound<Node> diamondIconGo{this, "diamondIconGo"};
    Subscriptions subscriptions;
};
