#pragma once

#include <string_view>

#include "dev_portal/call.h"
#include "dev_portal/world.h"

namespace dev_portal {

/// The front of the two remoting services: it knows each method's arguments and how it is signed.
/// It shares no table with the game's gateways, so that each side is a check on the other.
class Methods {
public:
    /// Makes up the signing texts.
    Methods();

    /// By method name, as the settings hold them.
    const platform::Record& signingTexts() const { return signingTexts_; }

    /// Names the arguments and checks the signature. `remoteName` is service, dot and method.
    Call receive(const World& world, std::string_view remoteName, platform::List arguments) const;

    /// Carries a received call out, and gives its reply; absent when there is no such method.
    static platform::Value carryOut(World& world, const Call& call);

private:
    platform::Record signingTexts_;
};

}  // namespace dev_portal
