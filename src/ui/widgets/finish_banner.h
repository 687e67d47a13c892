#pragma once

#include <optional>

#include "engine/layout/layout.h"
#include "engine/scene/bound.h"
#include "rewards/reward_data.h"

class Image;
class Particles;
class ProgressBar;
class PropItem;

/// The banner that drops in from the top when a goal along a track is reached: its bar fills, its
/// prize shines, and it goes back up. Banners that come together stack below each other. Each
/// track's banner draws its own dots and names the prize of the goal.
class FinishBanner : public Component {
public:
    /// `below`: how much further down it drops, on a page whose bars stand lower.
    void Configure(LayoutAttributes& attributes) override;
    void ShowEffect();

    /// Banners on screen now.
    static inline int showCount = 0;

protected:
    /// Drops in with the prize of the goal just reached, or with none.
    void Drop(const std::optional<RewardData>& prize);

private:
    Bound<Node> content{this, "content"};
    Bound<Node> objNormal{this, "objNormal"};
    Bound<Node> objFinished{this, "objFinished"};
    Bound<ProgressBar> imgProgress{this, "imgProgress"};
    Bound<PropItem> propItem{this, "propItem"};
    Bound<Image> imgFinishedLight{this, "imgFinishedLight"};
    Bound<Particles> star{this, "star"};
    float below = 0;
};
