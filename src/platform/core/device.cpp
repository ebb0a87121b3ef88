/*
 * Builds the texts that describe the device from its fields anew on each call, so a field that the
 * host changes later shows in the next text.
 */
#include "platform/core/device.h"

#include <fmt/format.h>

#include "platform/core/run.h"
#include "platform/core/strings.h"

namespace platform {

std::string Device::playerType() const {
    return isApplicationSandbox() ? "Desktop" : "PlugIn";
}

std::string Device::version() const {
    const std::string system = platform == Platform::Android ? "AND"
                               : platform == Platform::Ios   ? "IOS"
                                                             : "LNX";
    return system + " 1,0,0,0";
}

std::string Device::capabilities() const {
    // The default fields give "V=LNX%201,0,0,0&R=768x1024&L=en&PT=Desktop".
    return fmt::format("V={}&R={}x{}&L={}&PT={}", replaceAll(version(), " ", "%20"), screenWidth,
                       screenHeight, language, playerType());
}

Device& device() {
    return perRun<Device>();
}

}  // namespace platform
