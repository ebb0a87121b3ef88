#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/process.h"

namespace support {

/// An X server of the test's own. Windows of this process, and of programs that it starts, open
/// there. It has no window manager.
class VirtualDisplay {
public:
    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

    VirtualDisplay()
        : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-fbdir",
                   folder_.path(), "-screen", "0",
                   std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24"}) {
        if (!eventually([this] { return server_.output().ends_with('\n'); })) {
            throw std::runtime_error("Xvfb did not start: " + server_.errors());
        }
        setenv("DISPLAY", (":" + std::to_string(std::stoi(server_.output()))).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    /// The colour that the display shows there now, as 0xRRGGBB.
    std::uint32_t pixel(int x, int y) const {
        // The server keeps its screen in this file, which ends with the pixels.
        std::ifstream screen(folder_.path() / "Xvfb_screen0", std::ios::binary);
        std::uint32_t color = 0;
        const std::streamoff pixelsToEnd = kWidth * (kHeight - y) - x;
        screen.seekg(-pixelsToEnd * static_cast<std::streamoff>(sizeof color), std::ios::end);
        screen.read(reinterpret_cast<char*>(&color), sizeof color);
        return color & 0xFFFFFF;
    }

private:
    TempFolder folder_;
    Process server_;
};

}  // namespace support
