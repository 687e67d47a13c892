#pragma once

#include "engine/layout/layout.h"

/// A row of stars. Once the row is full it starts again in the colour of the next tier.
class StarLevelItem : public Component {
public:
    void SetStarLevel(int level);
    /// Also shows the empty places of this tier that are still within reach, and closes a full
    /// tier up.
    void SetStarLevel(int level, int maxLevel);
    void ShowLastAddStarEffect();

private:
    /// Answers how many stars are lit.
    int Show(int level, int maxLevel);
};
