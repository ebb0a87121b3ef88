#pragma once

#include <map>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "platform/display/color.h"

namespace platform {

using SymbolParameters = std::map<std::string, std::string, std::less<>>;

/// The attributes of one element of a symbol, with the symbol's parameters put in. A value that
/// cannot be read is a `FatalError`.
class Attributes {
public:
    Attributes(pugi::xml_node element, const SymbolParameters& parameters)
        : element_(element), parameters_(&parameters) {}

    pugi::xml_node element() const { return element_; }
    /// Those of another element of the same symbol.
    Attributes of(pugi::xml_node element) const { return {element, *parameters_}; }

    bool has(const char* name) const { return !element_.attribute(name).empty(); }
    std::string text(const char* name) const;
    double number(const char* name, double fallback = 0) const;
    bool flag(const char* name, bool fallback) const;
    std::optional<Color> color(const char* name) const;

    [[noreturn]] void fail(std::string_view problem) const;

private:
    std::string evaluate(std::string_view expression) const;
    double operand(std::string_view word) const;

    pugi::xml_node element_;
    const SymbolParameters* parameters_;
};

}  // namespace platform
