#pragma once

#include "cards/card.h"
#include "engine/layout/layout.h"
#include "engine/widgets/signal.h"

class ScaleButton;
class Text;

/// A card's four slots, with the buttons that dress, undress and upgrade them all at once.
class EquipTabItem : public Component {
public:
    void ShowCard(std::shared_ptr<Card> shown);
    void OnDisable() override { events.Clear(); }

    /// The power and the hit points that upgrading has just added.
    Signal<double, double> onUpgraded;

private:
    void UpdateInfo();
    Node& SlotNode(EquipType slot) const { return *slots->Child(static_cast<int>(slot) - 1); }

    HANDLER(OnUpgradeClicked);
    HANDLER(OnEquipClicked);
    HANDLER(OnUnEquipClicked);
    HANDLER(OnAddExpClicked);

    Bound<Node> slots{this, "equipSlots"};
    Bound<Text> ratingText{this, "ratingText"};
    Bound<Node> expGo{this, "expGo"};
    Bound<Text> expText{this, "expText"};
    Bound<Node> equipBtnGroup{this, "equipBtnGroup"};
    Bound<ScaleButton> equipBtn{this, "equipBestBtn"};
    Bound<ScaleButton> unEquipBtn{this, "takeOffAllBtn"};
    Bound<ScaleButton> upgradeBtn{this, "upgradeAllBtn"};
    Bound<Text> costText{this, "upgradeAllCost"};

    std::shared_ptr<Card> card;
    Subscriptions events;
};
