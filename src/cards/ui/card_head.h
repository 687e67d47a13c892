#pragma once

#include "cards/card.h"
#include "engine/layout/layout.h"

class Image;
class Text;

/// A small square for a stack of copies: a captain's head, or a silhouette that stands for any card
/// of some quality, country or manager type, with a count across its foot.
class CardHead : public Component {
public:
    /// `None` leaves a mark out; without a card the silhouette shows.
    void Show(const Card* card, Quality quality, Contry contry = Contry::None,
              ManagerType type = ManagerType::None);
    void Show(const Card& card) { Show(&card, card.GetQulity()); }
    void SetCountText(std::string text);

private:
    Bound<Image> frameImg{this, "headFrame"};
    Bound<Image> iconImg{this, "headIcon"};
    Bound<Image> contryImg{this, "headFlag"};
    Bound<Image> typeImg{this, "headType"};
    Bound<Node> footGo{this, "headFoot"};
    Bound<Text> countText{this, "headCount"};
};
