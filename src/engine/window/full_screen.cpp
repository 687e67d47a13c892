/*
 * Passes a wish for full screen to the surface and checks whether the display followed it. `Set`
 * and `Open` start the wait, and `Settle` ends it once the sizes agree or restores `ownSize` when
 * time runs out.
 */
#include "engine/window/full_screen.h"

#include "base/log.h"

void FullScreen::Set(bool on, Surface* surface) {
    if (!surface) {
        isOn = on;
        return;
    }
    // Only a window that the system agrees about has a size of its own worth going back to.
    if (on && !isOn && !waited) ownSize = surface->BelievedSize();
    isOn = on;
    surface->AskToFill(on);
    waited = 0;
}

void FullScreen::Open(Surface& surface) {
    ownSize = surface.BelievedSize();
    waited.reset();
    trueSize.reset();
    if (!isOn) return;
    surface.AskToFill(true);
    waited = 0;
}

void FullScreen::Settle(float seconds, Surface& surface) {
    if (!waited) return;
    trueSize = surface.ShownSize();
    // Without a size from the display nothing can contradict SDL, so the wish stands and the wait
    // ends.
    if (!trueSize || *trueSize == surface.BelievedSize()) {
        waited.reset();
        trueSize.reset();
        return;
    }
    *waited += seconds;
    if (*waited < kGrantSeconds) return;

    Log::Info("the window stayed {}x{} where {}x{} was asked: back to the window", trueSize->x,
              trueSize->y, surface.BelievedSize().x, surface.BelievedSize().y);
    isOn = false;
    waited.reset();
    trueSize.reset();
    surface.AskToFill(false);
    surface.Resize(ownSize);
}
