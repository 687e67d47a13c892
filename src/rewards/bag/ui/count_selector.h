#pragma once

#include <functional>

#include "engine/layout/layout.h"

class Text;

/// Chooses how many of something to use: "2/5" between buttons for less and more.
class CountSelector : public Component {
public:
    /// The count stays between `least` and `most`, and is shown as a share of `total`.
    void SetRange(int least, int most, int total);
    int Count() const { return count; }
    /// Announces nothing.
    void SetUserCount(int wanted);

    std::function<void()> OnValueChanged;

private:
    HANDLER(OnStepClicked, int);
    HANDLER(OnMaxClicked);

    void Choose(int wanted);

    Bound<Text> countText{this, "countText"};
    Bound<Node> sub5Btn{this, "sub5Btn"};
    Bound<Node> subBtn{this, "subBtn"};
    Bound<Node> addBtn{this, "addBtn"};
    Bound<Node> maxBtn{this, "maxBtn"};

    int count = 0;
    int minCount = 0;
    int maxCount = 0;
    int totalCount = 0;
};
