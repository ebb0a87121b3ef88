/*
 * Passes a host's window changes on to the stage, the device's listeners and the stores.
 */
#include "platform/host/window_events.h"

#include "platform/core/device.h"
#include "platform/display/runtime_stage.h"
#include "platform/store/store.h"

namespace platform {

void windowResized(int width, int height) {
    if (device().platform == Platform::Browser) {
        runtimeStage().resizeScreen(width, height);
    }
}

void windowActivated() {
    device().dispatchEvent(Device::ACTIVATE);
}

void windowDeactivated() {
    // The listeners run first, so that what they store is still part of the flush.
    device().dispatchEvent(Device::DEACTIVATE);
    flushStores();
}

}  // namespace platform
