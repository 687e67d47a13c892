#pragma once

#include <memory>
#include <string>

/// What the game asks of the machine it runs on.
class Device {
public:
    virtual ~Device() = default;

    /// The user's language and region, as "en_GB" or "zh_TW"; empty when unknown.
    virtual std::string Locale() const = 0;
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// Opens a web address in the user's browser. Anything but http and https is refused.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void Vibrate(int milliseconds) = 0;

    /// A desktop has no share sheet: the link goes to the clipboard, ready to be pasted.
    /// Answers the name of whatever took the link, or nothing when the player declined.
    virtual std::string Share(const std::string& /*title*/, const std::string& /*text*/,
                              const std::string& url) {
        SetClipboard(url);
        return "clipboard";
    }
};

std::unique_ptr<Device> MakeDesktopDevice();
/// For runs without a window: keeps its clipboard to itself and opens nothing.
std::unique_ptr<Device> MakeHeadlessDevice();
