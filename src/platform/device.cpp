/*
 * Offers the machine's services in two forms: one passes calls on to SDL, the other touches
 * nothing outside the process but the log. Both put addresses to the same test before answering.
 */
#include "platform/device.h"

#include <SDL.h>

#include "base/log.h"

namespace {

bool IsWebAddress(const std::string& url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

class DesktopDevice final : public Device {
public:
    std::string Locale() const override {
        // SDL gives the whole list, best first, as one block that a single `SDL_free` releases. An
        // entry without a language ends it.
        const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> best(SDL_GetPreferredLocales(),
                                                                    SDL_free);
        if (!best || !best->language) return {};
        return best->country ? fmt::format("{}_{}", best->language, best->country) : best->language;
    }

    std::string Clipboard() const override {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

    bool OpenUrl(const std::string& url) override {
        // A refused address never reaches SDL, whose answer is 0 on success.
        return IsWebAddress(url) && SDL_OpenURL(url.c_str()) == 0;
    }

    void Vibrate(int) override {}
};

class HeadlessDevice final : public Device {
public:
    std::string Locale() const override { return {}; }
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    void Vibrate(int) override {}

    bool OpenUrl(const std::string& url) override {
        Log::Info("Would open {}", url);
        return IsWebAddress(url);
    }

private:
    std::string clipboard;
};

}  // namespace

std::unique_ptr<Device> MakeDesktopDevice() {
    return std::make_unique<DesktopDevice>();
}
std::unique_ptr<Device> MakeHeadlessDevice() {
    return std::make_unique<HeadlessDevice>();
}
