#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/fields.h"

class KeyValueStore;

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct Notification {
    RECORD(Notification);
    int FIELD(id);  ///< Given by the service.
    std::string FIELD(channel);
    std::string FIELD(title);
    std::string FIELD(text);
    int64_t FIELD(fireTime);
    std::string FIELD(data);  ///< Handed back when the notification opens the game.
};

/// Reminders that call the player back while the game is not in front.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Answers the id to cancel it by.
    virtual int Schedule(Notification notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual std::vector<Notification> Pending() const = 0;
    /// The data of the notification that opened the game; empty when none did.
    virtual std::string OpeningData() const = 0;
};

/// The stand-in: it keeps the schedule from run to run, but shows nothing on the desktop.
std::unique_ptr<NotificationService> MakeNotificationSchedule(KeyValueStore& store);
