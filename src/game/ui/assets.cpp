/*
 * Hands out the built-in XML documents, and the textures of the atlases that the global state
 * holds. Two things are kept for the length of a run: the particle description, and a
 * configuration that replaces the built-in one.
 */
#include "game/ui/assets.h"

#include <stdexcept>

#include "game/data/global.h"
#include "game/game_atlas_depositary.h"
#include "platform/core/run.h"
#include "platform/display/particle_system.h"
#include "platform/store/files.h"

using namespace platform;

namespace game {

namespace {

/// Read once, since bursts come with every merge.
struct ParticleDescription {
    Xml document = builtInXml("game/particle.xml");
};

// Empty until replaceGameConfig fills it, and getGameConfigXML takes empty to mean that the
// built-in document applies.
struct ReplacedConfig {
    Xml document;
};

}  // namespace

GameAtlasDepositary& Assets::gameAtlasForms() {
    const auto& depositary = global().depositary;
    if (!depositary) {
        throw std::logic_error("the game's atlases have not been made");
    }
    return *depositary;
}

const Textures& Assets::getTextures(std::string_view prefix) {
    return gameAtlasForms().getTextures(prefix);
}

// Uses the first texture with that prefix; front() relies on getTextures never giving an empty
// list.
std::shared_ptr<ParticleSystem> Assets::getParticle() {
    // From the units' atlas, so that bursts between them cost no draw calls of their own.
    return std::make_shared<ParticleSystem>(perRun<ParticleDescription>().document.root(),
                                            getTextures("AssetParticle").front());
}

Xml Assets::getGameConfigXML() {
    const Xml& replaced = perRun<ReplacedConfig>().document;
    return replaced.empty() ? builtInXml("game/config.xml") : replaced;
}

Xml Assets::getScoreXML() {
    return builtInXml("game/score.xml");
}

Xml Assets::getShopXML() {
    return builtInXml("game/shop.xml");
}

Xml Assets::getDescriptorXML() {
    return builtInXml("game/descriptor.xml");
}

ByName<std::string> Assets::getPortalIdentifiers(const char* kind) {
    const Xml document = builtInXml("game/portal_identifiers.xml");
    ByName<std::string> identifiers;
    // Only the root's direct children with that element name count. A missing attribute reads as
    // an empty string, not as an error.
    for (const pugi::xml_node entry : document.root().children(kind)) {
        identifiers.emplace(entry.attribute("name").value(), entry.attribute("id").value());
    }
    return identifiers;
}

void Assets::replaceGameConfig(Xml document) {
    // An empty document brings the built-in configuration back.
    perRun<ReplacedConfig>().document = std::move(document);
}

}  // namespace game
