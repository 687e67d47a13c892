#pragma once

#include "engine/layout/layout.h"
#include "engine/widgets/signal.h"

class Card;
class CardTalentGroupData;
class ScrollView;

/// The slots of one talent group in a row: filled, free, or locked until the card has more stars.
class TalentSlotGroupItem : public Component {
public:
    /// With a selected slot the row is being edited; without one its free slots pulse, to invite
    /// that.
    void Show(const Card& card, const CardTalentGroupData& group,
              std::optional<int> selectSlotIndex = std::nullopt);
    /// Brings a slot into view.
    void NevigateToIndex(int index);

    /// The place of an unlocked slot on one of the player's own cards.
    Signal<int> onSlotClicked;

private:
    Bound<ScrollView> scroll{this, "slotScroll"};
    Bound<Node> contentGo{this, "slotRow"};
};
