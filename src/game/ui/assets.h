#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/data/by_name.h"
#include "platform/codec/xml.h"
#include "platform/display/texture.h"

namespace platform {
class ParticleSystem;
}

namespace game {

class GameAtlasDepositary;

/// The game's built-in documents and its textures.
struct Assets {
    /// There once start-up has made the depositary; throws `std::logic_error` before that.
    static GameAtlasDepositary& gameAtlasForms();
    /// Its textures whose names begin with `prefix`, in name order. Never empty.
    static const platform::Textures& getTextures(std::string_view prefix);

    /// A new system for one burst.
    static std::shared_ptr<platform::ParticleSystem> getParticle();

    /// Each call reads its document anew.
    static platform::Xml getGameConfigXML();
    static platform::Xml getScoreXML();
    static platform::Xml getShopXML();
    static platform::Xml getDescriptorXML();
    /// The portal's identifiers of the game's "medal"s or "board"s, by name.
    static ByName<std::string> getPortalIdentifiers(const char* kind);

    /// For trying levels out: this run plays that configuration, unless it is empty.
    static void replaceGameConfig(platform::Xml document);
};

}  // namespace game
