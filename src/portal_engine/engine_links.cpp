#include "portal_engine/engine_links.h"

#include "platform/codec/address.h"
#include "platform/codec/digest.h"
#include "platform/core/device.h"
#include "platform/core/strings.h"
#include "platform/settings/settings.h"
#include "portal_engine/engine_dictionary.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/modules/module_portal_communicator.h"
#include "portal_engine/modules/module_site_list.h"
#include "portal_engine/modules/structure/structure_profile.h"

namespace portal_engine {

using namespace platform;

namespace {

std::string pathOf(std::string_view link) {
    const std::string site = EngineGlobal::module_site_list().getSiteUrlBySiteName(
        EngineGlobal::site_name(), EngineDictionary::language_2char());
    const std::string nickname = EngineGlobal::user_profile().nickname();
    return site + "/go/" + percentEncode(EngineGlobal::game_name()) + "/" +
           percentEncode(nickname.empty() ? "null" : nickname) + "/" + percentEncode(link) + "/";
}

std::string withSession(std::string_view address) {
    const std::string session = EngineGlobal::session_id();
    return EngineLinks::withQuery(EngineLinks::withQuery(address, "session", session),
                                  "session_hash",
                                  md5HexOfText(session + settings().session_hash_text));
}

}  // namespace

std::string EngineLinks::getURL(std::string_view link) {
    if (EngineGlobal::module_portal_communicator().checkGameLocal()) {
        return pathOf(link);
    }
    const std::string campaign =
        EngineGlobal::game_name() + (device().isApplicationSandbox() ? "_mobile" : "");
    return withSession(withCampaign(pathOf(link), campaign, link));
}

std::string EngineLinks::withQuery(std::string_view address, std::string_view key,
                                   std::string_view value) {
    return std::string(address) + (contains(address, "?") ? "&" : "?") + std::string(key) + "=" +
           percentEncode(value);
}

std::string EngineLinks::withCampaign(std::string_view address, std::string_view campaign,
                                      std::string_view medium) {
    std::string tracked = withQuery(address, "utm_campaign", campaign);
    tracked = withQuery(tracked, "utm_source", EngineGlobal::domain());
    return withQuery(tracked, "utm_medium", medium);
}

}  // namespace portal_engine
