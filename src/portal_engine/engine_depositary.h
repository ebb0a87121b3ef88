#pragma once

#include "platform/codec/xml.h"

namespace portal_engine {

/// The built-in copies of the portal's configuration documents, parsed anew at each call. Their
/// hosts and links come from the settings.
struct EngineDepositary {
    /// A site that the settings do not describe has one domain, without `host` elements.
    static platform::Xml sites_xml();
    static platform::Xml game_xml();
    static platform::Xml skins_xml();
};

}  // namespace portal_engine
