#pragma once

#include <string>
#include <vector>

/// The reminders that are set when the game goes to the background. Their ids are remembered
/// across runs, so that all are cancelled when the player is back, even after a kill.
class GameNotificationsMgr {
public:
    static void Init();
    /// Does nothing before `Init`.
    static void ScheduleNotification(const std::string& title, const std::string& description,
                                     float delaySeconds, const std::string& costomData);
    static void ClearAllNotification();
    /// The data of the notification that opened the game; empty when none did.
    static std::string GetLastNotificationData();
    static void OnBackground() { SaveIds(); }
    static void OnForeground();

private:
    static void SaveIds();
    static void LoadIds();

    static constexpr const char* channel_id = "game_notifications";
    static inline bool isInited = false;
    static inline std::vector<int> Ids;
};
