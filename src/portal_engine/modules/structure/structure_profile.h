#pragma once

#include "portal_engine/modules/structure/prototype_structure.h"

namespace portal_engine {

/// A player of the portal. Whatever is missing reads as the empty text.
class StructureProfile final : public PrototypeStructure {
public:
    StructureProfile() = default;
    explicit StructureProfile(const platform::Value& source) { fromObject(source); }

    std::string name() const;
    std::string surname() const;
    std::string nickname() const;
    std::string email() const;
    std::string level() const;
    std::string experience() const;

    // How many the player has.
    std::string friends() const;
    std::string achivments() const;
    std::string favorites() const;

    // Picture addresses.
    std::string avatar_40x40() const;
    std::string avatar_160x160() const;
    std::string avatar_160x280() const;

private:
    void ini(const platform::Value& source) override;
};

}  // namespace portal_engine
