#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace platform {

/// An XML document. Copies share it, and its nodes are valid for as long as any copy lives, so
/// keep the `Xml` beside a node that you keep. Reading a missing node or attribute gives an empty
/// one, never an error.
class Xml {
public:
    /// An empty document.
    Xml() = default;
    explicit Xml(std::shared_ptr<pugi::xml_document> document) : document_(std::move(document)) {}

    /// The outermost element; an empty node in an empty document.
    pugi::xml_node root() const;
    bool empty() const { return !root(); }

private:
    std::shared_ptr<pugi::xml_document> document_;
};

/// Why a text gives no document.
enum class XmlFault {
    None,
    /// Not well formed, or without an element.
    Malformed,
    /// Longer, or with more tags and attributes, than any decoder takes.
    TooLarge,
    /// Elements inside one another deeper than any decoder takes.
    TooDeep,
};

/// A document, or why there is none.
struct XmlReading {
    std::optional<Xml> document;
    XmlFault fault = XmlFault::None;
};

/// Nothing when the UTF-8 text is not well formed, has no element, or is too large or too deep.
/// Texts lose the white space around them.
std::optional<Xml> parseXml(std::string_view text);
/// The same, saying which of those it is.
XmlReading readXml(std::string_view text);

/// The node with all that is inside it, as XML text.
std::string toXmlText(pugi::xml_node node);

}  // namespace platform
