#pragma once

#include "base/big_double.h"
#include "engine/layout/layout.h"
#include "shell/model_base.h"
#include "ui/effects/scale_effect.h"

class Image;
class ScaleButton;
class Text;
enum class PropType;

/// The event's coins and rum and the player's diamonds, on the event island's top page. While it
/// is shown, coins, rum and diamonds that fly land on its icons, which pulse as each arrives; a tap
/// on the coins or the rum turns the camera to where more is made.
class EventTopBar : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Pulses the icon that a flying reward has just reached; the portrait takes the looks.
    void DoIconScaleEffect(PropType propType) const { iconEffects.DoIconScaleEffect(propType); }
    /// The page's portrait of the player, which pulses when a look arrives.
    void SetPlayerIcon(Node* icon) { iconEffects.playerIconEffect = ScaleEffect(icon); }

private:
    HANDLER(OnCoinClicked);
    HANDLER(OnRumClicked);
    HANDLER(OnDiamondClicked);

    void ShowCoins(BigDouble coins);
    void ShowRum(double rum);
    void ShowDiamonds(int diamonds);
    void OnGuidePosted(const IEventParam* param);
    void OnGuideClicked();
    /// Pulses the bar, if it is still there, when an icon of this type lands.
    std::function<void()> PulseOf(PropType propType);

    Bound<Node> coinIconGo{this, "coinIconGo"};
    Bound<Node> rumIconGo{this, "rumIconGo"};
    Bound<Node> diamondIconGo{this, "diamondIconGo"};
    Bound<Image> coinIcon{this, "coinIconGo"};
    Bound<Image> rumIcon{this, "rumIconGo"};
    Bound<Node> rumAddGo{this, "rumAddGo"};
    Bound<ScaleButton> rumScaleButton{this, "rumScaleButton"};
    Bound<Text> coinProp{this, "coinProp"};
    Bound<Text> starExpProp{this, "starExpProp"};
    Bound<Text> diamondProp{this, "diamondProp"};
    Bound<Node> guideLightCoinGo{this, "guideLightCoinGo"};
    Bound<Node> guideLightExpGo{this, "guideLightExpGo"};
    IconScaleEffects iconEffects;
    Subscriptions subscriptions;
};
