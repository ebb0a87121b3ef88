#pragma once

#include "game/core/events/i_property_set.h"

namespace game {

/// The keys that the game's events use.
struct PropsIDs {
    static constexpr std::string_view FORM_NAME = "form_name";
    static constexpr std::string_view SCORE = "score";
    static constexpr std::string_view SCROLL = "scroll";
    static constexpr std::string_view TWEEN_CORRECT = "tween_correct";
    static constexpr std::string_view SCROLL_END = "scroll_end";
    static constexpr std::string_view SUBTRACT_BONUS = "subtract_bonus";
    static constexpr std::string_view BUY_BONUS = "buy_bonus";
    /// Stands for a set's whole backing map.
    static constexpr std::string_view ProtectedData = "protected_data";
};

/// A property set over one backing map, which several sets can share.
class PropertySet final : public IPropertySet {
public:
    /// `list` alternates keys and values. Reading stops after `PropsIDs::ProtectedData`.
    explicit PropertySet(const platform::List& list = {});

    /// The one shared set with nothing in it, for events that carry nothing. Never written to.
    static const std::shared_ptr<const PropertySet>& Empty();

    std::string GetString(std::string_view key) const override;
    int GetInt(std::string_view key) const override;
    double GetNumber(std::string_view key) const override;
    bool GetBool(std::string_view key) const override;
    const platform::List* GetArray(std::string_view key) const override;
    std::shared_ptr<IPropertySet> GetProperties(std::string_view key) const override;
    platform::Value GetObject(std::string_view key) const override;
    const platform::Bytes* GetBinaryStream(std::string_view key) const override;
    bool ContainsProperty(std::string_view key) const override;
    PropertyType GetPropertyType(std::string_view key) const override;
    void SetValue(std::string_view key, platform::Value value) override;
    void SetValueFrom(std::string_view key, const IPropertySet& other) override;
    std::vector<std::string> GetAllIDs() const override;
    std::shared_ptr<IPropertySet> GetPropsRange(Keys keys) const override;
    void ClearPropsRange(Keys keys) override;
    void ClearProperty(std::string_view key) override;
    std::string ToString() const override;

private:
    struct Backing : platform::Object {
        platform::Record values;
    };

    const platform::Value& at(std::string_view key) const { return backing_->values[key]; }
    void replaceBacking(const platform::Value& map);

    std::shared_ptr<Backing> backing_ = std::make_shared<Backing>();
};

}  // namespace game
