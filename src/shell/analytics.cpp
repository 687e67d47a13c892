/*
 * Passes events and player properties to one platform sink, where the name in each report tells
 * the services apart. Each of the three classes has its own started flag, and a report made before
 * it is set is dropped, not queued. On the way, EventAnalyticsMgr adds a timer's duration, the
 * player's state and the channel, AnalyticsMgr turns values into text, and SocialEventsMgr adds a
 * sum. The referrer report builds on the first of these and also records the inviter on the
 * player.
 */
#include "shell/analytics.h"

#include "base/clock.h"
#include "base/codecs.h"
#include "base/numbers.h"
#include "platform/analytics_sink.h"
#include "platform/key_value_store.h"
#include "platform/platform.h"
#include "shell/const_define.h"
#include "shell/game.h"
#include "shell/tools.h"
#include "shell/user.h"

namespace {

constexpr const char* kChannel = "GooglePlay";

// Empty until InitCommonProps supplies it; events then go out without the player's state.
std::function<AnalyticsProperties()> dynamicProp;
// The joined name, key and value of what LogEventOnce has let through. It lives in memory, so a
// new run starts afresh.
std::set<std::string> catchedEvent;
// Start times in milliseconds by event name. The transparent `std::less<>` lets LogEvent search
// with a `string_view` without building a string.
std::map<std::string, int64_t, std::less<>> eventTimers;

void ReportUser(std::string_view kind, const AnalyticsProperties& properties) {
    if (EventAnalyticsMgr::Inited) Platform::Analytics().Report("events", kind, "", properties);
}

/// The player's identifier is their login, so the services only ever get a digest of it.
std::string AccountDigest() {
    // The prefix keeps this digest apart from the one in GetDistinctId, even if a login and a
    // device had the same identifier.
    return Md5Hex("account:" + Game::user->GetId());
}

/// Where no store turns an invitation's link into a referrer, the link is passed on as it is.
std::string InviterIn(const std::string& referrerUrl) {
    const std::string linkStart = fmt::format(fmt::runtime(ConstDefine::shareUrl), "");
    // What follows the fixed start of the share link is the inviter: with a form such as `abc={}`,
    // `abc=42` gives `42`. Other text is parsed as a referrer.
    if (referrerUrl.starts_with(linkStart)) return referrerUrl.substr(linkStart.size());
    return Tools::ParseReferUrlInviteId(referrerUrl).value_or("");
}

AnalyticsProperties One(std::string key, Json value) {
    AnalyticsProperties properties;
    properties.emplace_back(std::move(key), std::move(value));
    return properties;
}

}  // namespace

void EventAnalyticsMgr::Init() {
    // Raised first, because the two reports below pass through ReportUser, which drops everything
    // while the flag is down. `Game::user` must exist by now, since the digest reads the login.
    Inited = true;
    ReportUser("login", One("account_id", AccountDigest()));
    UserSetOnce("CHANNEL", kChannel);
}

void EventAnalyticsMgr::InitCommonProps(std::function<AnalyticsProperties()> playerState) {
    // A reader handed over before Init is not kept, so Init has to come first.
    if (Inited) dynamicProp = std::move(playerState);
}

std::string EventAnalyticsMgr::GetDistinctId() {
    return Inited ? Md5Hex("device:" + Platform::DeviceId()) : "";
}

void EventAnalyticsMgr::LogEvent(std::string_view eventName, AnalyticsProperties properties) {
    if (!Inited) return;
    // A timer serves one event: started at 1000 and logged at 3500, it gives a duration of 2.5 and
    // is then erased. Dividing by 1000.0 keeps the fraction.
    if (const auto timer = eventTimers.find(eventName); timer != eventTimers.end()) {
        properties.emplace_back("duration", (Clock::NowMilliseconds() - timer->second) / 1000.0);
        eventTimers.erase(timer);
    }
    // Set from the general to the particular: the player's state, the channel, then the event's
    // own properties.
    Json all = dynamicProp ? dynamicProp() : AnalyticsProperties();
    all.Set("CHANNEL", kChannel);
    for (auto& [key, value] : properties) all.Set(key, std::move(value));
    Platform::Analytics().Report("events", "event", eventName, all.Members());
}

void EventAnalyticsMgr::LogEvent(std::string_view eventName, std::string key, Json value) {
    LogEvent(eventName, One(std::move(key), std::move(value)));
}

void EventAnalyticsMgr::LogEventOnce(std::string_view eventName, std::string key, Json value) {
    // `insert` both marks the event and tells whether it was new. Name `a`, key `b` and value 1
    // are remembered as `ab1`.
    if (catchedEvent.insert(fmt::format("{}{}{}", eventName, key, value.Dump())).second) {
        LogEvent(eventName, std::move(key), std::move(value));
    }
}

void EventAnalyticsMgr::timeEvent(std::string_view eventName) {
    // A second call before the event goes out restarts the count.
    if (Inited) eventTimers[std::string(eventName)] = Clock::NowMilliseconds();
}

void EventAnalyticsMgr::UserSet(const AnalyticsProperties& properties) {
    ReportUser("user_set", properties);
}

void EventAnalyticsMgr::UserSetOnce(const AnalyticsProperties& properties) {
    ReportUser("user_set_once", properties);
}

void EventAnalyticsMgr::UserAdd(const AnalyticsProperties& properties) {
    ReportUser("user_add", properties);
}

void EventAnalyticsMgr::UserSet(std::string key, Json value) {
    UserSet(One(key, value));
}
void EventAnalyticsMgr::UserSetOnce(std::string key, Json value) {
    UserSetOnce(One(key, value));
}
void EventAnalyticsMgr::UserAdd(std::string key, Json amount) {
    UserAdd(One(key, amount));
}

void AnalyticsMgr::SetUserId() {
    // `IsInited` is tested first, so a call that comes too early does not use up the single login
    // report.
    if (!IsInited || std::exchange(isUserIdSeted, true)) return;
    for (const char* service : {"app", "crashes"}) {
        Platform::Analytics().Report(service, "login", "", One("user_id", AccountDigest()));
    }
}

void AnalyticsMgr::LogEvent(std::string_view eventName, AnalyticsProperties parameters) {
    if (!IsInited) return;
    for (auto& [key, value] : parameters) {
        // Strings are left alone because dumping one would wrap it in quotes. The number 12
        // becomes the text `12`.
        if (!value.IsString()) value = value.Dump();
    }
    Platform::Analytics().Report("app", "event", eventName, parameters);
}

void AnalyticsMgr::LogEvent(std::string_view eventName, std::string key, Json value) {
    LogEvent(eventName, One(std::move(key), std::move(value)));
}

void AnalyticsMgr::LogEvent(std::string_view eventName, std::string key1, Json value1,
                            std::string key2, Json value2) {
    LogEvent(eventName, AnalyticsProperties{{key1, value1}, {key2, value2}});
}

void SocialEventsMgr::ActivateApp() {
    // Has to precede the event below, which LogEvent would otherwise drop.
    isActive = true;
    LogEvent("ActivateApp", {});
}

void SocialEventsMgr::LogEvent(std::string_view name, AnalyticsProperties parameters, float sum) {
    if (!isActive) return;
    // Each social event carries a sum. It is 0 unless the caller passes a price, as InitCheckout
    // and LogPurchaseEvent do.
    parameters.emplace_back("sum", sum);
    Platform::Analytics().Report("social", "event", name, parameters);
}

void SocialEventsMgr::AdShow(const std::string& from) {
    LogEvent(EVENT_NAME_AD_IMPRESSION, One(EVENT_PARAM_AD_TYPE, from));
}

void SocialEventsMgr::AdClicked(const std::string& from) {
    LogEvent(EVENT_NAME_AD_CLICK, One(EVENT_PARAM_AD_TYPE, from));
}

void SocialEventsMgr::CompleteTutorial(const std::string& contetnId) {
    LogEvent("CompletedTutorial", One("content_id", contetnId));
}

void SocialEventsMgr::PassStage(int stage) {
    LogEvent("AchievedLevel", One("level", stage));
}

void SocialEventsMgr::InitCheckout(const std::string& productId, const std::string& productName,
                                   float price, const std::string& currency) {
    LogEvent("InitiatedCheckout",
             {{"content_type", productName},
              {"content_id", productId},
              {"num_items", 1},
              {"payment_info_available", 1},
              {"currency", currency}},
             price);
}

void SocialEventsMgr::LogPurchaseEvent(float price, const std::string& currency,
                                       AnalyticsProperties parameters) {
    parameters.emplace_back("currency", currency);
    LogEvent("Purchased", std::move(parameters), price);
}

void ReportInstallReferrer(const std::string& referrerUrl) {
    constexpr std::string_view kSentKey = "play_install_referrer_send";
    if (Platform::PlainStore().GetInt(kSentKey) != 0) return;
    // The mark is written before anything is reported, so an installation gets one attempt.
    // EventAnalyticsMgr must be started and `Game::user` present before this is called.
    Platform::PlainStore().SetInt(kSentKey, 1);

    // The device's time at this first call, in seconds; both events below share it.
    const int64_t installTime = Clock::NowSeconds();
    EventAnalyticsMgr::LogEvent("play_install_referrer", {{"referrerUrl", referrerUrl},
                                                          {"appInstallTime", installTime},
                                                          {"instantExperienceLaunched", false}});
    const std::string inviter = InviterIn(referrerUrl);
    // Only an inviter that reads as a number counts. The player's record takes the number, while
    // the event carries the text; for anything else the work ends here.
    if (const std::optional<int> id = ParseInt(inviter)) {
        Game::user->SetInviteId(*id);
        EventAnalyticsMgr::LogEvent("invite_newuser_acitvie",
                                    {{"invite_id", inviter}, {"appInstallTime", installTime}});
    }
}
