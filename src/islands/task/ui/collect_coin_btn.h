#pragma once

#include "ui/ui_page.h"

/// Collects every building's coins at a tap, or at a shake of the phone. A player who shakes has no
/// need of the button, so it then withdraws to the edge until it is tapped again.
class CollectCoinBtn : public Component {
public:
    void OnCreate() override;
    void ShowCollectBtn();

private:
    void OnShaken();
    HANDLER(OnClicked);

    Bound<Node> rtAutoCollectAll{this, "rtAutoCollectAll"};
    Bound<Node> cgCollectIcon{this, "cgCollectIcon"};
    Bound<Node> cgCollectArrow{this, "cgCollectArrow"};
    bool isShowCollectBtn = true;
};
