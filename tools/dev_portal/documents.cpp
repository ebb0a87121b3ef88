/*
 * Fills the world's document map from data files and builds the settings and web pages that go
 * with it. Data files are read with the world's origin, so that must be known before any function
 * here that reads one is called. The pages carry a sign-in in two steps: a page opened with a
 * client hash links to one address per player, and visiting such an address binds the hash to that
 * player.
 */
#include "dev_portal/documents.h"

#include <regex>

#include <fmt/format.h>

#include "platform/codec/address.h"
#include "platform/codec/digest.h"
#include "platform/codec/json.h"
#include "platform/codec/module_manifest.h"
#include "platform/core/strings.h"

namespace dev_portal {

using namespace platform;

namespace {

constexpr std::size_t kSessionHashTextLength = 19;
constexpr std::string_view kSignInFolder = "/sign-in/";

// Serves both the document and the digest in the settings, which must describe the same bytes.
Bytes engineManifest() {
    return encodeModuleManifest("Engine");
}

/// The game's own list, whose skins it is sure to have, with whole addresses as a portal gives
/// them.
std::string skinList(const World& world) {
    return replaceAll(readData("skins.xml", world.origin), "path=\"/",
                      "path=\"" + world.origin + "/");
}

std::string clientHashIn(const std::string& target) {
    // Takes 32 lower-case hex digits, and only from a parameter called exactly `hash`: "?myhash="
    // does not match. Without a match the result is empty, which callers read as no hash.
    static const std::regex kHash("[?&]hash=([0-9a-f]{32})");
    std::smatch found;
    return std::regex_search(target, found, kHash) ? found.str(1) : "";
}

std::string playerChoice(const World& world, const std::string& hash) {
    std::string html = "<p>Sign in as</p>";
    for (const Player& player : world.players) {
        html += fmt::format(R"(<a href="{}{}?hash={}"><img src="{}" alt="">{}</a>)", kSignInFolder,
                            percentEncode(player.nickname), hash,
                            player.profile["avatar"]["40x40"].text(), player.nickname);
    }
    return html;
}

std::string page(const World& world, std::string_view content) {
    return replaceAll(readData("page.html", world.origin), "{content}", content);
}

}  // namespace

void addDocuments(World& world) {
    world.documents["/api/engine/engine.dat"] = asText(engineManifest());
    world.documents["/api/xml/sites.xml"] = readData("sites.xml", world.origin);
    world.documents["/api/xml/skins.xml"] = skinList(world);
    world.documents["/api/xml/mobile/games.xml"] = readData("catalogue.xml", world.origin);
    for (const Value& site : world.facts["sites"].list()) {
        world.documents[fmt::format("/api/xml/games/{}/{}.xml", site.text(),
                                    world.facts["game"].text())] = gameSettingsDocument(world);
    }
}

std::string gameSettingsDocument(const World& world) {
    return readData("game.xml", world.origin);
}

std::string settingsFor(const World& world, const Methods& methods) {
    // `value` throws if the file is no valid JSON. The fields set below replace or join what the
    // file holds, as they depend on this portal.
    Record settings = parseJson(readData("settings.json", world.origin)).value().record();
    settings.set("signing_texts", methods.signingTexts());
    settings.set("session_hash_text", world.secureKey("links").substr(0, kSessionHashTextLength));
    settings.set("engine_digest", sha256Hex(engineManifest()));
    return toJson(settings);
}

std::optional<std::string> visitPage(World& world, const std::string& path,
                                     const std::string& target) {
    const std::string hash = clientHashIn(target);
    if (path.starts_with(kSignInFolder)) {
        Player* player = world.findPlayer(path.substr(kSignInFolder.size()));
        // Without a known player and a hash there is nothing to bind, and the caller goes on to
        // answer 404.
        if (!player || hash.empty()) {
            return std::nullopt;
        }
        world.hashes[hash] = player;
        return page(world, "<p>Signed in as " + player->nickname + ". Go back to the game.</p>");
    }
    if (path != "/" && !path.starts_with("/go/") && !path.starts_with("/pages/")) {
        return std::nullopt;
    }
    return page(world, hash.empty() ? "<p>A real portal would show one of its pages here.</p>"
                                    : playerChoice(world, hash));
}

}  // namespace dev_portal
