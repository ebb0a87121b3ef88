#pragma once

#include "platform/core/bytes.h"

// The targets that hand their input to the whole application, since what harm a document or a save
// can do shows where its values are used. Each takes a good part of a second.

namespace fuzz {

/// The portal serves the document to a game in a browser, which must get past the pre-game screen.
void feedSiteList(platform::ByteView input);
void feedGameSettings(platform::ByteView input);
void feedSkinList(platform::ByteView input);

/// The portal serves it to a game on a phone, which then shows its other games.
void feedCatalogue(platform::ByteView input);

/// The game's stores hold it. Both modes are continued and played, and must keep the board's rules.
void feedSave(platform::ByteView input);

}  // namespace fuzz
