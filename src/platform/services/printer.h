#pragma once

#include <memory>
#include <optional>

#include "platform/core/bitmap.h"

namespace platform {

/// The paper of a print job as it lies, in points.
struct PageSetup {
    bool landscape = false;
    double printableWidth = 0;
    double paperHeight = 0;
};

/// With half an inch of margin at each side.
inline constexpr PageSetup kA4Portrait{.printableWidth = 523, .paperHeight = 842};

/// One picture on one page.
struct PrintedPage {
    std::shared_ptr<const Bitmap> picture;
    /// The picture's size on paper in points, along its own sides.
    double width = 0;
    double height = 0;
    /// By a quarter turn, clockwise.
    bool turned = false;
};

/// Prints pictures, a page to a job.
class Printer {
public:
    virtual ~Printer() = default;

    /// Nothing when the player calls the job off.
    virtual std::optional<PageSetup> startJob() = 0;
    virtual void print(const PrintedPage& page) = 0;
};

}  // namespace platform
