#pragma once

#include "engine/layout/layout.h"

/// On a line that shows one of a card's values: lets a gain rise from it, and pulses the value.
/// `inPlace` lets the gain stand in the value's place for a moment instead, so that it covers no
/// neighbour; `rise` is how far it climbs.
class CardPropItemAnimation : public Component {
public:
    void Configure(LayoutAttributes& attributes) override;
    void SetValue(std::string text);
    void ShowAddAmount(const std::string& unitText);
    void OnDisable() override;

private:
    Node* TakeText();

    Bound<Node> displayRf{this, "value"};
    Bound<Node> tipText{this, "gain"};
    std::vector<Node*> pool;  ///< Hidden ones are free to rise again.
    float rise = 30;
    bool inPlace = false;
};
