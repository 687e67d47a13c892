#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/advert_service.h"

class Owner;

using AdResult = std::function<void(bool wasWatched)>;

/// What the game needs of an advertising network.
class IAdInterface {
public:
    virtual ~IAdInterface() = default;

    virtual void Init() = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;
    virtual void TickPerSecond() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(const std::string& from, AdResult ResultCallback) = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(const std::string& from, AdResult ResultCallback) = 0;
};

/// Turns the service's notices into one result for each advert. A video is watched once it has
/// been both rewarded and closed, in either order; one that is closed early reports nothing.
class RewardedVideoAd final : public IAdInterface {
public:
    explicit RewardedVideoAd(std::unique_ptr<AdvertService> service);

    void Init() override;
    void OnApplicationPause(bool isPaused) override { service->SetPaused(isPaused); }
    void TickPerSecond() override {}
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(const std::string& from, AdResult ResultCallback) override;
    bool IsInterstitialAvailable() const override;
    void ShowInterstitial(const std::string& from, AdResult ResultCallback) override;

private:
    void OnVideoNotice(AdvertService::Notice notice);
    void OnInterstitialNotice(AdvertService::Notice notice);

    std::unique_ptr<AdvertService> service;
    std::string from;
    AdResult RewardResult;
    AdResult InterstitialResult;
    bool isRewardEventTrigger = false;
    bool isRewardClosed = false;
};

/// Shows rewarded videos and keeps the books on them. Features go through `ShowVideoAd`.
class AdMgr {
public:
    static void Init();
    static bool IsRadLoaded();
    /// Runs `callBack` once an advert has been watched to its end, or at once for a VIP.
    static void ShowVideoAd(Owner* owner, const std::string& from, std::function<void()> callBack);
    /// Without a video to show, says so and never calls back.
    static void ShowRad(const std::string& fromTag, AdResult OnShowResult);
    static void OnApplicationPause(bool isPaused);
    static void TickPerSecond();

private:
    static void CountWatched(const std::string& fromTag);

    static inline std::unique_ptr<IAdInterface> isAd;
};
