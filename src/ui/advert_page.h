#pragma once

#include "platform/advert_service.h"
#include "ui/ui_page.h"

/// A make-believe advert. It closes by itself once it has been watched, or earlier by its button.
class AdvertPage : public UIPage {
public:
    using Listener = std::function<void(AdvertService::Notice)>;

    void Refresh() override;
    void Update() override;
    void Hide() override;

private:
    Bound<ProgressBar> timeBar{this, "timeBar"};
    Listener listener;
    float secondsWatched = 0;
};

/// The stand-in for an advertising network: it shows that page and asks nothing of anyone.
std::unique_ptr<AdvertService> MakeStandInAdvertService();
