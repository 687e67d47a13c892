#pragma once

#include "events/shops/ui/event_red_point.h"
#include "events/ui/event_ui_page.h"
#include "shell/model_base.h"
#include "ui/ui_page.h"

class EventTrickData;
class Image;
class Particles;
class PropItem;
class Text;

/// One trick in the trick dialog: its prop, level and progress, and the button that unlocks or
/// raises it. A trick not yet unlocked is shown grey.
class EventTrickItem : public Component {
public:
    void Init(EventTrickData& trick);
    void UpdateItem(EventTrickData* trick) { Init(*trick); }

private:
    HANDLER(OnClickedUpgrade);

    Bound<Particles> upgradeEffectPlay{this, "upgradeEffectPlay"};
    Bound<Node> iconBgGo{this, "iconBgGo"};
    Bound<PropItem> propItem{this, "propItem"};
    Bound<Image> imgProgress{this, "imgProgress"};
    Bound<Text> textProgress{this, "textProgress"};
    Bound<Text> textLv{this, "textLv"};
    Bound<Text> textName{this, "textName"};
    Bound<Text> textDesc{this, "textDesc"};
    Bound<Node> btnCanUnlockGo{this, "btnCanUnlockGo"};
    Bound<Node> btnLockedGo{this, "btnLockedGo"};
    Bound<Node> btnUpgradeGo{this, "btnUpgradeGo"};
    Bound<Node> btnUpgradeGrayGo{this, "btnUpgradeGrayGo"};
    Bound<Node> fullLevelGo{this, "fullLevelGo"};
    EventTrickData* trickData = nullptr;
};

/// Every trick of the running event, with what it needs for its next level.
class EventTrickDialog : public EventUIPage {
public:
    void Refresh() override;
    void Hide() override;

private:
    void RefreshItems();

    Bound<Node> itemRoot{this, "itemRoot"};
    Subscriptions events;
};

/// Marks a way to the tricks while some trick can be raised. It follows the event that is
/// running while it is shown, and lets go of it when hidden.
class EventTrickRedPoint : public EventRedPoint {
protected:
    void Bind() override;
    void UpdateShow() override;
};
