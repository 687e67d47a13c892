#pragma once

#include <functional>

/// A network that shows adverts. Its notices arrive on the main thread, in no promised order.
class AdvertService {
public:
    enum class Format { RewardedVideo, Interstitial };
    enum class Notice { Opened, Clicked, Rewarded, Closed, ShowFailed };
    using Listener = std::function<void(Format, Notice)>;

    virtual ~AdvertService() = default;

    virtual void Start(Listener listener) = 0;
    virtual void SetPaused(bool isPaused) = 0;
    virtual void Load(Format format) = 0;
    virtual bool IsReady(Format format) const = 0;
    virtual void Show(Format format) = 0;
};
