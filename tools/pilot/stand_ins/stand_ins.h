#pragma once

namespace pilot {

/// Provides the run with stand-ins for all that lies outside the application on its platform. They
/// record what reaches them as effects.
void provideStandIns();

}  // namespace pilot
