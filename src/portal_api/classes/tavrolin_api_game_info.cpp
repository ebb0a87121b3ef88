/*
 * Keeps nine named entries in one record and checks the kind of each value on its way in. One
 * table of fields gives the keys, the accepted kinds and the order, and both ways of filling the
 * record run through it. The accessors find their entries by the same constants, so each key is
 * spelled in one place.
 */
#include "portal_api/classes/tavrolin_api_game_info.h"

namespace portal_api {

using namespace platform;

namespace {

struct Field {
    std::string_view key;
    Value::Kind kind = Value::Kind::Text;

    // Kinds must match exactly, with no conversion: the text "true" offered for
    // game_multilanguage, a Flag field, is stored as null. The key is written either way, so an
    // old value doesn't outlive a bad new one.
    void store(const Value& value, Record& record) const {
        record.set(key, value.kind() == kind ? value : Value(nullptr));
    }
};

constexpr Field kSiteName{"site_name"};
constexpr Field kPartnerName{"partner_name"};
constexpr Field kGameName{"game_name"};
constexpr Field kMultilanguage{"game_multilanguage", Value::Kind::Flag};
constexpr Field kLanguages{"game_languages", Value::Kind::List};
constexpr Field kLanguage{"game_language"};
constexpr Field kVersion{"api_version"};
constexpr Field kCapabilities{"capabilities"};
constexpr Field kUrl{"url"};

// ini() goes by this order, and TavrolinApiGlobal::getGameInfo() lists its values to match, so a
// field moved or inserted here must move there too.
constexpr Field kFields[] = {kSiteName,      kPartnerName,  kGameName,
                             kMultilanguage, kLanguages,    kLanguage,
                             kVersion,       kCapabilities, kUrl};

}  // namespace

void TavrolinApiGameInfo::ini(const List& values) {
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        kFields[i].store(argument(values, i), object_);
    }
}

void TavrolinApiGameInfo::fromObject(const Value& source) {
    for (const Field& field : kFields) {
        field.store(source[field.key], object_);
    }
}

const std::string& TavrolinApiGameInfo::site_name() const {
    return object_[kSiteName.key].text();
}

std::optional<std::string> TavrolinApiGameInfo::partner_name() const {
    return object_[kPartnerName.key].optionalText();
}

const std::string& TavrolinApiGameInfo::game_name() const {
    return object_[kGameName.key].text();
}

bool TavrolinApiGameInfo::multilanguage() const {
    return object_[kMultilanguage.key].toFlag();
}

Languages TavrolinApiGameInfo::languages() const {
    Languages codes;
    // Storing checked the list but not its elements, so an element that is no text still takes a
    // place in the result.
    for (const Value& code : object_[kLanguages.key].list()) {
        codes.push_back(code.text());
    }
    return codes;
}

const std::string& TavrolinApiGameInfo::language() const {
    return object_[kLanguage.key].text();
}

const std::string& TavrolinApiGameInfo::version() const {
    return object_[kVersion.key].text();
}

const std::string& TavrolinApiGameInfo::capabilities() const {
    return object_[kCapabilities.key].text();
}

const std::string& TavrolinApiGameInfo::url() const {
    return object_[kUrl.key].text();
}

void TavrolinApiGameInfo::setLanguage(std::string_view language) {
    kLanguage.store(language, object_);
}

}  // namespace portal_api
