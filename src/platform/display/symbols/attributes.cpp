/*
 * Turns the raw attributes of an XML element into text, numbers, flags and colours. Typed reads go
 * through text, which replaces each braced expression by a parameter or by the result of
 * arithmetic. Problems end in fail, which names the symbol and the element.
 */
#include "platform/display/symbols/attributes.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/numbers.h"
#include "platform/core/strings.h"

namespace platform {
namespace {

double combine(double left, char operation, double right) {
    switch (operation) {
        case '+':
            return left + right;
        case '-':
            return left - right;
        case '*':
            return left * right;
        // Division is what remains, as evaluate passes no operators but the four it searches for.
        default:
            return left / right;
    }
}

}  // namespace

// With n set to 3, "item{n}" gives "item3" and "{n + 1}" gives "4". An absent attribute gives
// empty text.
std::string Attributes::text(const char* name) const {
    std::string_view rest = element_.attribute(name).value();
    std::string result;
    for (auto open = rest.find('{'); open != std::string_view::npos; open = rest.find('{')) {
        const auto close = rest.find('}', open);
        if (close == std::string_view::npos) {
            fail(fmt::format("{} lacks a closing brace", name));
        }
        result.append(rest.substr(0, open))
            .append(evaluate(rest.substr(open + 1, close - open - 1)));
        // Inserted text is not scanned again, so braces within a parameter's value stay as they
        // are.
        rest.remove_prefix(close + 1);
    }
    return result.append(rest);
}

// The result passes through operand, so a bare parameter name works here without braces.
double Attributes::number(const char* name, double fallback) const {
    return has(name) ? operand(text(name)) : fallback;
}

bool Attributes::flag(const char* name, bool fallback) const {
    return has(name) ? text(name) == "true" : fallback;
}

std::optional<Color> Attributes::color(const char* name) const {
    const auto color = parseColor(text(name));
    // Only an attribute that is present can fail; otherwise the caller chooses a default.
    if (!color && has(name)) {
        fail(fmt::format("{} is no colour", name));
    }
    return color;
}

void Attributes::fail(std::string_view problem) const {
    pugi::xml_node symbol = element_;
    // Climbs until the grandparent is no element, which stops at a direct child of the document's
    // root element, where the class name is.
    while (symbol.parent().parent().type() == pugi::node_element) {
        symbol = symbol.parent();
    }
    throw FatalError(fmt::format("symbol {}, <{}>: {}", symbol.attribute("class").value(),
                                 element_.name(), problem));
}

std::string Attributes::evaluate(std::string_view expression) const {
    // The whole expression is tried as a name first, so a parameter may hold plain text or have an
    // operator sign in its name.
    if (const auto found = parameters_->find(trim(expression)); found != parameters_->end()) {
        return found->second;
    }
    // An empty first operand reads as 0, which gives a leading minus its meaning.
    double result = 0;
    // Operators apply from left to right without precedence: "2+3*4" runs 0+2, 2+3, 5*4 and gives
    // 20.
    char operation = '+';
    while (true) {
        const auto end = expression.find_first_of("+-*/");
        result = combine(result, operation, operand(trim(expression.substr(0, end))));
        if (end == std::string_view::npos) {
            return numberToText(result);
        }
        operation = expression[end];
        expression.remove_prefix(end + 1);
    }
}

double Attributes::operand(std::string_view word) const {
    const auto found = parameters_->find(word);
    const double number = parseNumber(found != parameters_->end() ? found->second : word);
    if (!std::isfinite(number)) {
        fail(fmt::format("\"{}\" is no number", word));
    }
    return number;
}

}  // namespace platform
