#pragma once

#include <memory>

#include "portal_engine/modules/structure/structure_profile.h"

namespace portal_engine {

/// One medal of the portal's list.
class StructureAchivment final : public PrototypeStructure {
public:
    explicit StructureAchivment(const platform::Value& source = nullptr) { fromObject(source); }

    std::optional<std::string> id() const;
    /// Records of texts by three-letter language code.
    const platform::Value& name() const;
    const platform::Value& description() const;
    /// A picture address.
    std::optional<std::string> image() const;
    std::optional<std::string> point() const;
    /// Packed-object text of the key that signs the taking.
    std::optional<std::string> secure_key_obj() const;
    /// A friend who holds the medal; an empty profile for none. Never null.
    std::shared_ptr<StructureProfile> friend_() const;

    /// 1 when the player holds the medal, 0 when not; not-a-number when the reply does not say.
    double taken() const;
    void setTaken(double taken);
    /// 1 once its notice has been shown and its taking requested.
    double showed() const;
    void setShowed(double showed);
    /// The value that the game reported with the medal.
    double value() const;
    void setValue(double value);

private:
    void ini(const platform::Value& source) override;
};

}  // namespace portal_engine
