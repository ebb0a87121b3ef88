#pragma once

#include <string>

#include "platform/codec/xml.h"
#include "platform/core/value.h"

namespace addons {

/// One game of the more-games catalogue.
class KelvarixGameStructure {
public:
    /// The key of `active` in the stored record.
    static constexpr std::string_view kActiveKey = "active";

    /// Keeps a copy of the `<game>` element.
    KelvarixGameStructure(pugi::xml_node game, unsigned position);
    /// Shares the catalogue that holds the `<game>` element, which is cheaper than a copy.
    KelvarixGameStructure(const platform::Xml& catalogue, pugi::xml_node game, unsigned position);
    /// From what `object` gave. A damaged record gives an entry with empty texts.
    static KelvarixGameStructure restore(const platform::Value& stored);

    /// The player has seen the game.
    bool active = false;
    /// The position among the games of this platform.
    unsigned index;

    std::string id() const;
    /// The address of the icon.
    std::string image() const;
    /// These two are of this platform.
    std::string version() const;
    std::string url() const;

    platform::Record object() const;

private:
    pugi::xml_node platformBlock() const;

    /// Keeps the element's document alive.
    platform::Xml document_;
    pugi::xml_node game_;
};

}  // namespace addons
