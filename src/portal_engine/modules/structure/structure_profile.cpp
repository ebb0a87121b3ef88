/*
 * Gives a user's profile entries as text. `ini` copies a fixed set of keys from the reply into the
 * base's record, and each getter converts its entry when called, so an entry that is missing gives
 * a string rather than an empty optional.
 */
#include "portal_engine/modules/structure/structure_profile.h"

#include "portal_engine/remoting/gateways/user_gateway.h"

namespace portal_engine {

std::string StructureProfile::name() const {
    return entry(UserGateway::NAME).toTextOr();
}

std::string StructureProfile::surname() const {
    return entry(UserGateway::SURNAME).toTextOr();
}

std::string StructureProfile::nickname() const {
    return entry(UserGateway::NICKNAME).toTextOr();
}

std::string StructureProfile::email() const {
    return entry(UserGateway::EMAIL).toTextOr();
}

// A number comes out as text too, so parse it before comparing: as text, "9" sorts after "10".
std::string StructureProfile::level() const {
    return entry(UserGateway::LEVEL).toTextOr();
}

std::string StructureProfile::experience() const {
    return entry(UserGateway::EXPERIENCE).toTextOr();
}

std::string StructureProfile::friends() const {
    return entry(UserGateway::FRIENDS).toTextOr();
}

std::string StructureProfile::achivments() const {
    return entry(UserGateway::ACHIVMENTS).toTextOr();
}

std::string StructureProfile::favorites() const {
    return entry(UserGateway::FAVORITES).toTextOr();
}

std::string StructureProfile::avatar_40x40() const {
    // The avatar entry is copied whole, and its sizes are looked up one level down.
    return entry(UserGateway::AVATAR)[UserGateway::AVATAR_40x40].toTextOr();
}

std::string StructureProfile::avatar_160x160() const {
    return entry(UserGateway::AVATAR)[UserGateway::AVATAR_160x160].toTextOr();
}

std::string StructureProfile::avatar_160x280() const {
    return entry(UserGateway::AVATAR)[UserGateway::AVATAR_160x280].toTextOr();
}

void StructureProfile::ini(const platform::Value& source) {
    // For this bare text in place of an object nothing is copied: a new profile stays without
    // entries, and one already filled keeps them.
    if (source == "") {
        return;
    }
    copyEntries(source,
                {UserGateway::NAME, UserGateway::SURNAME, UserGateway::NICKNAME, UserGateway::EMAIL,
                 UserGateway::AVATAR, UserGateway::FRIENDS, UserGateway::ACHIVMENTS,
                 UserGateway::FAVORITES, UserGateway::LEVEL, UserGateway::EXPERIENCE});
}

}  // namespace portal_engine
