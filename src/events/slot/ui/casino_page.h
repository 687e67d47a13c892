/*
 * Declares the casino page: nodes of its layout bound by name, the handlers its controls call, and
 * the state kept between calls. One side of the page is the Slot component, the other the building
 * upgrade, held as a plan that PlannedUpgrade lends out by reference. The building's subscriptions
 * and the remaining ones sit in separate sets, so either can be cleared alone.
 */
#pragma once

#include <memory>
#include <vector>

#include "events/ui/event_ui_page.h"
#include "islands/building/building.h"

class BagProp;
class Image;
class PressButton;
class Slot;
class StarRow;
class TaskItemGroupView;
class Text;
class Toggle;
class ToggleGroup;

/// The casino: the slot machine with its stake and its lucky stars, the casino's own upgrade
/// panel beside it, and the ways to the key's tasks and tricks. It takes the whole screen while
/// the island waits behind it.
class EventLuklySpinSlotPage : public EventUIPage {
public:
    void OnCreate() override;
    void Refresh() override;
    void Hide() override;
    // The task prompt is the only thing looked at again each second.
    void TickPerSecond() override { EventTaskPrompt(); }

    /// What one press of the upgrade button would buy now.
    const BuildingUpgrade& PlannedUpgrade() const { return upgrade; }

private:
    void ChangeBuildingData(std::shared_ptr<Building> building);
    void UpdateBuidingInfo();
    void ShowStepProgress();
    // EventKeyPointChange asks for the animated form; pass false to set the stars without motion.
    void ResetShowStar(bool isAnimated);
    void ShowFlyLabel(const BigDouble& gain);
    void EventKeyPointChange() { ResetShowStar(true); }
    void EventTaskPrompt();
    void EventTrickPropCountChange();
    void EventCountChange();
    void DropInStarCounter();
    bool IsCostEnough() const;

    HANDLER(OnUpgradeClicked);
    HANDLER(OnUpgradePressed);
    HANDLER(OnChangeMaxClicked, bool);
    HANDLER(OnChangeMoreSlotClicked, int);
    HANDLER(OnClikedTaskEntry);
    HANDLER(OnClikedTrick);
    HANDLER(OnStartSpinClicked);
    HANDLER(OnRankClicked);

    // The string finds the node, not the member's name, so renaming a member is harmless while the
    // string must keep matching the layout.
    Bound<Slot> slot{this, "slot"};
    Bound<Text> textExpendCoin{this, "textExpendCoin"};
    Bound<Text> textAddLevel{this, "textAddLevel"};
    Bound<Text> textIncomeCoinMin{this, "textIncomeCoinMin"};
    Bound<Text> textIncomeCoinMax{this, "textIncomeCoinMax"};
    Bound<Text> textTime{this, "textTime"};
    Bound<Text> textLevel{this, "textLevel"};
    Bound<Text> textMultiple{this, "textMultiple"};
    Bound<Image> imgProgress{this, "imgProgress"};
    Bound<Image> imgProgressVirtual{this, "imgProgressVirtual"};
    Bound<Node> objInfo{this, "objInfo"};
    Bound<Node> flyLabelCoin{this, "flyLabelCoin"};
    Bound<PressButton> pressButtonUpgrade{this, "pressButtonUpgrade"};
    Bound<Node> objUpgrade{this, "objUpgrade"};
    Bound<Node> objTopLevel{this, "objTopLevel"};
    Bound<Toggle> switchOne{this, "switchOne"};
    Bound<Node> starsTran{this, "starsTran"};
    Bound<Node> coinCounterGo{this, "coinCounterGo"};
    Bound<Text> textCoinCount{this, "textCoinCount"};
    Bound<Node> luklyCoinGo{this, "luklyCoinGo"};
    Bound<Text> textLuklyCoinCount{this, "textLuklyCoinCount"};
    Bound<TaskItemGroupView> taskItemGroupView{this, "taskItemGroupView"};
    Bound<Node> taskGroupGo{this, "taskGroupGo"};
    Bound<Node> taskNoramlGo{this, "taskNoramlGo"};
    Bound<Node> taskPromptGo{this, "taskPromptGo"};
    Bound<Node> btnTrickGo{this, "btnTrickGo"};
    Bound<ToggleGroup> switchSlot{this, "switchSlot"};

    // Shared ownership keeps the building alive for as long as the page points to it.
    std::shared_ptr<Building> dataBuilding;
    std::shared_ptr<BagProp> luklyBagProp;
    BuildingUpgrade upgrade;
    int lastLevel = 0;
    // Plain pointers: emptying this vector destroys no node.
    std::vector<Node*> flyLabels;
    Vec2 initLuklyCoinGoPos;
    bool isSelectSlotOne = true;
    // Declared after dataBuilding, so both sets are destroyed before the page lets go of its
    // building.
    Subscriptions buildingEvents;
    Subscriptions events;
};
