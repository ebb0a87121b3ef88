#pragma once

#include "platform/display/image.h"

namespace addons {

/// The badge that counts what is new in the more-games catalogue; hidden while nothing is. It takes
/// no touches.
class KelvarixMoreGamesNatificatorImage final : public platform::Image {
public:
    /// Its centre lies at those fractions of the width and height of `anchor`, which may be null,
    /// where the anchor is as the badge is made.
    explicit KelvarixMoreGamesNatificatorImage(
        const platform::Weak<platform::DisplayObject>& anchor, double dx = 1, double dy = 0);

    /// Redraws, if the catalogue is ready.
    void updateNotification();
    /// Also stops following the catalogue.
    void removeFromParent(bool andDispose = false) override;

private:
    void redraw();

    /// The number that the texture shows; 0 while it shows none.
    unsigned drawnCount_ = 0;
};

}  // namespace addons
