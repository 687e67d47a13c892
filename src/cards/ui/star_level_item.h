#pragma once

#include "engine/layout/layout.h"

/// A row of stars. Once the row is full it starts again in the colour of the next tier.
class StarLevelItem : public Component {
public:
    void SetStarLevel(int level);
    /// Also shows the empty places of this tier that are still within reach.
    void SetStarLevel(int level, int maxLevel);
    void ShowLastAddStarEffect();
};
