#pragma once

#include "engine/layout/layout.h"

class Image;

/// The kit's `<Bar>`: a trough, its fill and a caption.
class ProgressBar : public Component {
public:
    /// From 0 to 1.
    void SetValue(double share);
    /// Also writes "3/10".
    void SetProgress(int64_t done, int64_t total);
    void SetText(std::string caption);
    /// For tweens, and to change the colour.
    Image* FillImage() const;
};

/// The kit's `<Stars>`: a row of stars, lit from the left.
class StarRow : public Component {
public:
    void SetStars(int lit, int total);
};
