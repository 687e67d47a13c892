#pragma once

#include "engine/layout/layout.h"
#include "rewards/bag/bag_prop.h"

class PropItem;
class Text;

/// An entry of a bag. Its count, or a piece's level, stays up to date, and a dot shows when there
/// are shards enough for a captain. A tap opens the prop for use.
class BagItem : public Component {
public:
    /// With a `unit`, the count reads "45/30", in red while it falls short.
    void Init(std::shared_ptr<BagProp> prop, int unit = 0);
    const std::shared_ptr<BagProp>& GetBagProp() const { return bagProp; }
    /// Keeps the dot of a prop that has only just been marked as seen, until its count changes.
    void ShowDot() { redGo->SetActive(true); }

private:
    HANDLER(OnClicked);

    void ShowCount();

    Bound<PropItem> propItem{this, "bagPropItem"};
    Bound<Text> countProp{this, "bagCount"};
    Bound<Node> redGo{this, "bagDot"};

    std::shared_ptr<BagProp> bagProp;
    int countUnit = 0;
    Subscriptions events;
};

/// The head of a dialog about one prop: its cell, its rank, and what it is good for.
class PropHeader : public Component {
public:
    void Show(const std::shared_ptr<BagProp>& prop, int unit = 0);
    Vec2 CellPlace() const;

private:
    Bound<BagItem> bagItem{this, "bagItem"};
    Bound<Text> quanlityProp{this, "qualityText"};
    Bound<Text> desText{this, "desText"};
};
