#pragma once

namespace platform {

// What happens to the window, as every host passes it on to the application.

/// Only a page resizes the stage. An installed application's screen keeps its size.
void windowResized(int width, int height);

void windowActivated();
/// Also flushes the stores, since an application that has left the front may never return.
void windowDeactivated();

}  // namespace platform
