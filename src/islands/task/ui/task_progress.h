#pragma once

#include "shell/model_base.h"
#include "ui/ui_page.h"

/// The bar of claimed tasks, and the button that appears once they are enough to sail on.
class TaskProgress : public Component {
public:
    void OnEnable() override;
    void OnDisable() override { events.Clear(); }

private:
    void Refresh();
    HANDLER(OnFinishClicked);

    Bound<ProgressBar> bar{this, "islandProgress"};
    Bound<Node> finishedGo{this, "finishedGo", Binding::Optional};
    Subscriptions events;
};
