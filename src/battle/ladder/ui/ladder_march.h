#pragma once

#include "engine/layout/layout.h"

class Skeleton;

/// The picture on the ladder's panel: the player's team marches along an endless beach, and the
/// enemies of the stage last won run at it and fall, over and over.
class LadderMarch : public Component {
public:
    /// Card ids by slot, 0 for nobody.
    void Start(const std::vector<int>& team, const std::vector<int>& enemies);
    void Update() override;

private:
    void MoveFight(int slot);
    void Fell(int slot);

    Bound<Node> bg1{this, "bg1"};
    Bound<Node> bg2{this, "bg2"};
    Bound<Node> myRoles{this, "myRoles"};
    Bound<Node> otherRoles{this, "otherRoles"};
    float marched = 0;
};
