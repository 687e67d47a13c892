#pragma once

#include "cards/card.h"
#include "engine/layout/layout.h"

class Image;
class StarLevelItem;
class Text;

/// A piece of equipment, or one of a card's four slots. A tap opens the piece, or the choice of a
/// piece for an empty slot.
class EquipItem : public Component {
public:
    /// `card` may be null for a piece shown on its own; it then has no red point.
    void SetEquip(std::shared_ptr<Equip> shown, std::shared_ptr<Card> card = nullptr);
    void UpdateItem(std::shared_ptr<Equip> shown) { SetEquip(std::move(shown)); }
    /// Which slot it stands for while it is empty.
    void SetEquipType(EquipType slot) { equipType = slot; }
    bool IsRedPointShow() const { return redGo->IsActiveSelf(); }

    HANDLER(OnClicked);

private:
    Bound<Image> frameImg{this, "equipFrame"};
    Bound<Image> iconImg{this, "equipIcon"};
    Bound<Node> infoGo{this, "equipInfo"};
    Bound<Text> levelText{this, "equipLevel"};
    Bound<StarLevelItem> starLevelItem{this, "equipStars"};
    Bound<Node> addGo{this, "equipAdd"};
    Bound<Node> redGo{this, "equipDot"};

    EquipType equipType = EquipType::None;
    std::shared_ptr<Equip> equip;
    std::shared_ptr<Card> ownerCard;
};
