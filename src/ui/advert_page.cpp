/*
 * Plays a countdown page in place of a real advert and reports it as a service would. Show ties
 * the format to the listener given to Start, so Start must come first; the page then sends Opened,
 * Rewarded when the time is up, and Closed as it hides. Closing early skips Rewarded.
 */
#include "ui/advert_page.h"

#include "base/numbers.h"
#include "engine/scene/time.h"
#include "ui/ui.h"

REGISTER_COMPONENT(AdvertPage);

namespace {

using Notice = AdvertService::Notice;

constexpr float kAdvertSeconds = 3;

class StandInAdvertService final : public AdvertService {
public:
    void Start(Listener newListener) override { listener = std::move(newListener); }
    void SetPaused(bool) override {}
    void Load(Format) override {}
    bool IsReady(Format format) const override { return format == Format::RewardedVideo; }

    void Show(Format format) override {
        UIPage::ShowPage<AdvertPage>(AdvertPage::Listener(std::bind_front(listener, format)));
    }

private:
    Listener listener;
};

}  // namespace

void AdvertPage::Refresh() {
    listener = Data<Listener>();
    secondsWatched = 0;
    if (listener) listener(Notice::Opened);
}

void AdvertPage::Update() {
    if (!isActived) return;
    secondsWatched += Time::UnscaledDelta();
    timeBar->SetValue(secondsWatched / kAdvertSeconds);
    // Rounded up and held at 1: after 0.4 seconds, 2.6 are left and 3 is shown, while the last
    // frame shows 1 instead of 0.
    const int secondsLeft = std::max(CeilToInt(kAdvertSeconds - secondsWatched), 1);
    timeBar->SetText(Localization::Format("AdvertPage_countdown", secondsLeft));
    if (secondsWatched < kAdvertSeconds) return;

    if (listener) listener(Notice::Rewarded);
    Close();
}

void AdvertPage::Hide() {
    UIPage::Hide();
    // Taking the listener out first means a repeated Hide reports nothing more.
    if (const Listener told = std::exchange(listener, nullptr)) told(Notice::Closed);
}

std::unique_ptr<AdvertService> MakeStandInAdvertService() {
    return std::make_unique<StandInAdvertService>();
}
