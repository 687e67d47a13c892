#pragma once

#include "engine/draw/image.h"
#include "engine/scene/bound.h"

/// A piece of land in the surf: a building's plot, or a small cay between them. Its pictures
/// end in the number of their outline.
class Islet : public Component {
public:
    /// Takes one of the family's outlines, and the colours and trees of the sea area.
    void Dress(int variant);
    void SetShoreColor(Color color) { shore->SetColor(color); }

    void OnStart() override;
    void Update() override;

private:
    static constexpr int kOutlinesPerFamily = 3;

    Bound<SpriteRenderer> shallows{this, "shallows"};
    Bound<SpriteRenderer> ripple{this, "ripple"};
    Bound<SpriteRenderer> foam{this, "foam"};
    Bound<SpriteRenderer> shore{this, "shore"};
    Bound<SpriteRenderer> lawn{this, "lawn"};
    /// Keeps neighbours from breathing in step.
    float tide = 0;
};
