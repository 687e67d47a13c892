/*
 * Each call swaps the new y reading into old_y, so one frame's reading is the next one's baseline;
 * a fall never reaches the listener.
 */
#include "ui/widgets/shake_phone_with_vibrate_wrapper.h"

#include "engine/input/input.h"

REGISTER_COMPONENT(ShakePhoneWithVibrateWrapper);

void ShakePhoneWithVibrateWrapper::Init(std::function<void()> shakeListener, float shakeSensitive) {
    shakeAction = std::move(shakeListener);
    SetDistance(shakeSensitive);
}

void ShakePhoneWithVibrateWrapper::Shake() {
    const float y = Input::Acceleration().y;
    const float rise = y - std::exchange(old_y, y);
    if (rise > distance && shakeAction) shakeAction();
}
