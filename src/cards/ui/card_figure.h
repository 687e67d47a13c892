#pragma once

#include "engine/layout/layout.h"

class Card;
class Image;
class Skeleton;

/// A captain at full length, idling before the colour of their quality.
class CardFigure : public Component {
public:
    void ShowCard(const Card& card);
    void SetGrayState(bool isGray);
    void Cheer();

private:
    Bound<Image> frameImg{this, "figureFrame"};
    Bound<Image> qualityImg{this, "figureQuality"};
    Bound<Skeleton> skeleton{this, "figureSkeleton"};
    /// For a captain who has no moving figure.
    Bound<Image> stillImg{this, "figureStill"};
};
