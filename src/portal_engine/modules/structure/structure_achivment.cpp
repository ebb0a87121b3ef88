/*
 * Gives typed access to a medal's entries, all kept in the base's record. `ini` copies the
 * portal's fields, starts the local marks at zero and turns the friend's data into a profile
 * object, and the getters and setters then work on that same record.
 */
#include "portal_engine/modules/structure/structure_achivment.h"

#include "portal_engine/remoting/gateways/game_gateway.h"
#include "portal_engine/remoting/gateways/user_gateway.h"

namespace portal_engine {

using namespace platform;

std::optional<std::string> StructureAchivment::id() const {
    return textEntry(GameGateway::ACH_ID);
}

std::optional<std::string> StructureAchivment::image() const {
    return textEntry(GameGateway::ACH_IMAGE);
}

std::optional<std::string> StructureAchivment::point() const {
    return textEntry(GameGateway::ACH_POINTS);
}

std::optional<std::string> StructureAchivment::secure_key_obj() const {
    return textEntry(GameGateway::ACH_SECURE_KEY_OBJ);
}

// The reference can point into the record, so do not keep it across a `fromObject`.
const Value& StructureAchivment::name() const {
    return entry(GameGateway::ACH_NAME);
}

const Value& StructureAchivment::description() const {
    return entry(GameGateway::ACH_DESCRIPTION);
}

std::shared_ptr<StructureProfile> StructureAchivment::friend_() const {
    const auto profile = entry(GameGateway::ACH_FRIEND).as<StructureProfile>();
    // A dropped record holds no friend, and then each call makes a new empty profile; changes to
    // it are not kept.
    return profile ? profile : std::make_shared<StructureProfile>(nullptr);
}

double StructureAchivment::taken() const {
    return entry(GameGateway::ACH_TAKEN).toNumber();
}

void StructureAchivment::setTaken(double taken) {
    setEntry(GameGateway::ACH_TAKEN, taken);
}

double StructureAchivment::showed() const {
    return entry(GameGateway::ACH_SHOW).toNumber();
}

void StructureAchivment::setShowed(double showed) {
    setEntry(GameGateway::ACH_SHOW, showed);
}

double StructureAchivment::value() const {
    return entry(GameGateway::ACH_VALUE).toNumber();
}

void StructureAchivment::setValue(double value) {
    setEntry(GameGateway::ACH_VALUE, value);
}

void StructureAchivment::ini(const Value& source) {
    copyEntries(source, {GameGateway::ACH_DESCRIPTION, GameGateway::ACH_ID, GameGateway::ACH_IMAGE,
                         GameGateway::ACH_NAME, GameGateway::ACH_POINTS,
                         GameGateway::ACH_SECURE_KEY_OBJ, GameGateway::ACH_TAKEN});
    // These two are not taken from the source: filling a medal again from a new reply resets both
    // to 0, whereas the taken mark follows the reply.
    setShowed(0);
    setValue(0);
    const Value& holder = source[GameGateway::ACH_FRIEND][UserGateway::USER_PROFILE];
    // The friend's key now holds a `StructureProfile`, not the raw reply, which is what `friend_`
    // relies on.
    setEntry(GameGateway::ACH_FRIEND, std::make_shared<StructureProfile>(holder));
}

}  // namespace portal_engine
