#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/codec/xml.h"
#include "platform/core/device.h"
#include "platform/core/value.h"
#include "platform/settings/settings.h"

namespace app {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

/// How one run of the application is set up. What is left empty is the host's choice.
struct Options {
    platform::Platform platform = platform::Platform::Desktop;
    std::optional<ScreenSize> screen;
    std::optional<std::string> language;
    std::optional<std::string> url;
    platform::Record launchParameters;
    platform::Settings settings;
    /// While it is empty the stores live in memory only.
    std::filesystem::path dataDir;
    std::filesystem::path overlay;

    std::uint64_t seed = 1;
    /// The date at the start, in milliseconds since 1970; else the real one.
    std::optional<double> epochMs;
    /// Unless it is empty, takes the place of the built-in game configuration.
    platform::Xml gameConfig;
};

}  // namespace app
