#include "engine/scene/scene.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "shell/const_define.h"
#include "shell/seting.h"
#include "shell/tools.h"

namespace {

constexpr int kVibrationMilliseconds = 10;

}  // namespace

void Tools::Vibrate() {
    if (Seting::IsOpenVibrate) Platform::GetDevice().Vibrate(kVibrationMilliseconds);
}

std::string Tools::GetDeviceID() {
    return Platform::DeviceId();
}

// The server may be on this very machine, so only a failed request can tell more than the switch.
bool Tools::IsNoNetwork() {
    return !ConstDefine::IsNetOpen;
}

void Tools::ResartApp() {
    Quit();
}

void Tools::Quit() {
    Platform::RequestQuit();
}

float Tools::GetOthoSizeScale() {
    return Scene::ScreenSize().x / Scene::ScreenSize().y / 1.7777778f;
}

void Tools::SetGameObjectWithGray(Node* obj, bool isGray) {
    if (obj) obj->SetGrey(isGray);
}
