/*
 * Sets reminders with the platform's notification service and collects their ids. OnBackground
 * stores the ids as JSON, so reminders must be scheduled before it runs to be remembered. Init
 * reads the stored ids back and cancels them, which clears reminders left by an earlier run.
 */
#include "shell/game_notifications_mgr.h"

#include "base/clock.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/record_json.h"
#include "platform/key_value_store.h"
#include "platform/notification_service.h"
#include "platform/platform.h"

namespace {

constexpr std::string_view kIdsKey = "Ids";
constexpr int kHighImportance = 4;

}  // namespace

void GameNotificationsMgr::Init() {
    // The flag is set on the first call, so the one from OnForeground does not load the ids again.
    if (std::exchange(isInited, true)) return;
    LoadIds();
    Platform::Notifications().RegisterChannel(
        {channel_id, "Default Channel", "Generic notifications", kHighImportance});
    // Must follow LoadIds, since only ids in the list are cancelled.
    ClearAllNotification();
}

void GameNotificationsMgr::ScheduleNotification(const std::string& title,
                                                const std::string& description, float delaySeconds,
                                                const std::string& costomData) {
    if (!isInited) return;
    // The fire time is absolute: at second 1000, a delay of 90 gives 1090.
    Ids.push_back(Platform::Notifications().Schedule({
        .channel = channel_id,
        .title = title,
        .text = description,
        .fireTime = Clock::NowSeconds() + ToInt(delaySeconds),
        .data = costomData,
    }));
}

void GameNotificationsMgr::ClearAllNotification() {
    for (int id : std::exchange(Ids, {})) Platform::Notifications().Cancel(id);
}

std::string GameNotificationsMgr::GetLastNotificationData() {
    return Platform::Notifications().OpeningData();
}

void GameNotificationsMgr::OnForeground() {
    Init();
    ClearAllNotification();
}

void GameNotificationsMgr::SaveIds() {
    const std::string text = ToJsonText(Ids);
    Platform::PlainStore().SetString(kIdsKey, text);
}

void GameNotificationsMgr::LoadIds() {
    const std::string text = Platform::PlainStore().GetString(kIdsKey, "[]");
    // A missing key reads as "[]" and gives an empty list without a warning.
    if (auto saved = FromJsonText<std::vector<int>>(text)) {
        Ids = std::move(*saved);
    } else {
        Log::Warn("The remembered notification ids are unreadable: {}", text);
    }
}
