#pragma once

namespace pilot {

/// Provides the extensions of a phone or tablet, with a player who agrees to everything: signing in
/// and reporting succeed, views are closed again, the game is rated. Each call is a "native"
/// effect.
void provideDeviceExtensions();

}  // namespace pilot
