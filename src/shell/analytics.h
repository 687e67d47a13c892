#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/json.h"

// The three analytics services, each behind an adapter that does nothing until it is started.

/// Properties in the order given: {{"from", from}, {"amount", 12}}.
using AnalyticsProperties = Json::Object;

/// Takes most of the game's events, and the properties of the player.
class EventAnalyticsMgr {
public:
    static void Init();
    /// From now on every event also says where in the game the player stands, as `playerState`
    /// reads it from the features.
    static void InitCommonProps(std::function<AnalyticsProperties()> playerState);
    /// Names this device to the store without giving its login away; empty before Init.
    static std::string GetDistinctId();

    static void LogEvent(std::string_view eventName, AnalyticsProperties properties = {});
    static void LogEvent(std::string_view eventName, std::string key, Json value);
    /// At most once a run for the same name, key and value.
    static void LogEventOnce(std::string_view eventName, std::string key, Json value);
    /// The next event of this name carries the seconds since now.
    static void timeEvent(std::string_view eventName);

    static void UserSet(const AnalyticsProperties& properties);
    static void UserSet(std::string key, Json value);
    /// Sets only what has no value yet.
    static void UserSetOnce(const AnalyticsProperties& properties);
    static void UserSetOnce(std::string key, Json value);
    static void UserAdd(const AnalyticsProperties& properties);
    static void UserAdd(std::string key, Json amount);

    static inline bool Inited = false;
};

/// The app's own analytics and the crash reporter. They take every value as text.
class AnalyticsMgr {
public:
    static void SetUserId();
    static void LogEvent(std::string_view eventName, AnalyticsProperties parameters = {});
    static void LogEvent(std::string_view eventName, std::string key, Json value);
    static void LogEvent(std::string_view eventName, std::string key1, Json value1,
                         std::string key2, Json value2);

    static inline bool IsInited = false;

private:
    static inline bool isUserIdSeted = false;
};

/// The social network's app events: adverts, milestones and purchases.
class SocialEventsMgr {
public:
    static void ActivateApp();
    static void LogEvent(std::string_view name, AnalyticsProperties parameters, float sum = 0);
    static void AdShow(const std::string& from);
    static void AdClicked(const std::string& from);
    static void CompleteTutorial(const std::string& contetnId);
    static void PassStage(int stage);
    static void InitCheckout(const std::string& productId, const std::string& productName,
                             float price, const std::string& currency);
    static void LogPurchaseEvent(float price, const std::string& currency,
                                 AnalyticsProperties parameters);

private:
    static constexpr const char* EVENT_NAME_AD_CLICK = "AdClick";
    static constexpr const char* EVENT_NAME_AD_IMPRESSION = "AdImpression";
    static constexpr const char* EVENT_PARAM_AD_TYPE = "ad_type";

    static inline bool isActive = false;
};

/// Reports, once for each installation, which link brought the player, and notes who invited them.
void ReportInstallReferrer(const std::string& referrerUrl);
