#pragma once

#include "engine/input/input.h"
#include "engine/layout/layout.h"

class Card;
class CardHead;
class Text;

/// One slot in the line-up panel: who stands there, with power and battle skills.
class UnitItem : public Component {
public:
    /// Null for an empty slot.
    void SetCard(const std::shared_ptr<Card>& card);

private:
    Bound<Node> cardGo{this, "cardGo"};
    Bound<Node> addGo{this, "addGo"};
    Bound<CardHead> head{this, "head"};
    Bound<Text> powerText{this, "powerText"};
    Bound<Node> skillItems{this, "skillItems"};
};

/// Makes one of the player's slots editable, in the panel and on the field alike: a tap empties
/// it, and its captain can be dragged onto another. The layout names the slot as `posIndex`, what
/// follows the finger as `look`, and the ancestor that holds all five as `among`.
class DragUnit : public Component, public PointerHandler, public DragHandler {
public:
    void Configure(LayoutAttributes& attributes) override;
    void OnDisable() override { DropGhost(); }

    void OnPointerDown(const Touch&) override { wasDragged = false; }
    void OnPointerClick(const Touch& touch) override;
    bool AcceptsDrag(Vec2) const override { return GetCard() != nullptr; }
    void OnBeginDrag(const Touch& touch) override;
    void OnDrag(const Touch& touch) override;
    void OnEndDrag(const Touch& touch) override;

private:
    std::shared_ptr<Card> GetCard() const;
    Node& Look() const;
    std::vector<DragUnit*> DropUnits() const;
    /// The other slot at this point of the screen, or null.
    DragUnit* DropUnitAt(Vec2 point) const;
    void DropGhost();

    int posIndex = 0;
    std::string lookName;
    std::string groupName;
    Handle<Node> ghost;
    Vec2 grip;
    bool wasDragged = false;
};
