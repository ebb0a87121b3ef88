#pragma once

#include <string>

#include "platform/core/events.h"
#include "platform/core/value.h"

namespace platform {

enum class Platform { Desktop, Android, Ios, Browser };

/// What the runtime reports of the place where the program runs. The host fills it in at start.
class Device final : public EventDispatcher {
public:
    /// Raised when the application comes to the front, and when it leaves it.
    static constexpr std::string_view ACTIVATE = "activate";
    static constexpr std::string_view DEACTIVATE = "deactivate";

    Platform platform = Platform::Desktop;
    /// A two-letter language code, perhaps followed by a hyphen and a region.
    std::string language = "en";
    /// The full screen, in pixels.
    int screenWidth = 768;
    int screenHeight = 1024;
    /// The address that the application was loaded from.
    std::string url = "app:/ostrevane";
    /// The launch parameters: texts by name.
    Record launchParameters;
    /// How much of the application itself has been loaded.
    double bytesLoaded = 1;
    double bytesTotal = 1;
    /// False makes every attempt to create the renderer's context fail.
    bool canRender = true;

    /// The program is an installed application, not embedded in a web page.
    bool isApplicationSandbox() const { return platform != Platform::Browser; }
    /// "Desktop" for an installed application, on devices too; "PlugIn" in a browser.
    std::string playerType() const;
    /// The system's three letters, a blank and the runtime's version, as in "AND 1,0,0,0".
    std::string version() const;
    /// A summary of the above as a query text, for the portal's statistics.
    std::string capabilities() const;
};

Device& device();

}  // namespace platform
