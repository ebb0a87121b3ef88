#pragma once

#include <optional>
#include <string>

#include "dev_portal/methods.h"
#include "dev_portal/world.h"

namespace dev_portal {

/// Puts the configuration documents, the catalogue and the engine manifest into the world.
void addDocuments(World& world);

/// The game settings document, with leader boards, medals and the top panel on.
std::string gameSettingsDocument(const World& world);

/// The settings of a game that is to use this portal.
std::string settingsFor(const World& world, const Methods& methods);

/// The web page behind one of the game's links; nothing when `path` is no page. With a client hash
/// in `target`, the path and query as they were sent, the page offers to sign in for it.
std::optional<std::string> visitPage(World& world, const std::string& path,
                                     const std::string& target);

}  // namespace dev_portal
