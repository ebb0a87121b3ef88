#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/language.h"
#include "platform/core/value.h"

namespace portal_api {

/// Which game runs where: the record that the router appends to the start call, as `object()`, and
/// that the engine sends with every remote call. An entry of the wrong kind is kept as null, and
/// reads as empty.
class TavrolinApiGameInfo {
public:
    /// Takes the nine values in the order of the accessors below.
    void ini(const platform::List& values);
    /// Copies the nine entries and drops all others.
    void fromObject(const platform::Value& source);

    const platform::Record& object() const { return object_; }
    const platform::Record& toObject() const { return object_; }

    const std::string& site_name() const;
    std::optional<std::string> partner_name() const;
    const std::string& game_name() const;
    bool multilanguage() const;
    platform::Languages languages() const;
    const std::string& language() const;
    const std::string& version() const;
    const std::string& capabilities() const;
    const std::string& url() const;

    void setLanguage(std::string_view language);

private:
    platform::Record object_;
};

}  // namespace portal_api
