#include "platform/notification_service.h"

#include "base/record_json.h"
#include "platform/key_value_store.h"

namespace {

class NotificationSchedule final : public NotificationService {
public:
    explicit NotificationSchedule(KeyValueStore& store) : store(store) {}

    void RegisterChannel(const NotificationChannel&) override {}
    std::string OpeningData() const override { return {}; }

    int Schedule(Notification notification) override {
        std::vector<Notification> pending = Pending();
        notification.id = pending.empty() ? 1 : pending.back().id + 1;
        pending.push_back(notification);
        store.SetString(kKey, ToJsonText(pending));
        return notification.id;
    }

    void Cancel(int id) override {
        std::vector<Notification> pending = Pending();
        if (std::erase_if(pending, [&](const Notification& one) { return one.id == id; })) {
            store.SetString(kKey, ToJsonText(pending));
        }
    }

    std::vector<Notification> Pending() const override {
        using List = std::vector<Notification>;
        return FromJsonText<List>(store.GetString(kKey)).value_or(List());
    }

private:
    static constexpr std::string_view kKey = "notification_schedule";

    KeyValueStore& store;
};

}  // namespace

std::unique_ptr<NotificationService> MakeNotificationSchedule(KeyValueStore& store) {
    return std::make_unique<NotificationSchedule>(store);
}
