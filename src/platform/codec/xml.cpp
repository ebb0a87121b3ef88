#include "platform/codec/xml.h"

#include <algorithm>
#include <string>

#include "platform/codec/limits.h"

namespace platform {
namespace {

/// A tag or an attribute costs some twenty times the few bytes in which it can be written.
constexpr std::ptrdiff_t kMaxTagsAndAttributes = 200'000;

bool isTooLarge(std::string_view text) {
    const auto isMarkup = [](char character) { return character == '<' || character == '='; };
    return text.size() > kMaxDecodedBytes ||
           std::ranges::count_if(text, isMarkup) > kMaxTagsAndAttributes;
}

/// The parser takes any depth, but those who read a document call themselves for its children.
class DepthCheck final : public pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& /*node*/) override { return depth() <= kMaxNesting; }
};

}  // namespace

pugi::xml_node Xml::root() const {
    return document_ ? document_->document_element() : pugi::xml_node();
}

std::optional<Xml> parseXml(std::string_view text) {
    return readXml(text).document;
}

XmlReading readXml(std::string_view text) {
    if (isTooLarge(text)) {
        return {.fault = XmlFault::TooLarge};
    }
    auto document = std::make_shared<pugi::xml_document>();
    const auto options = pugi::parse_default | pugi::parse_trim_pcdata;
    if (!document->load_buffer(text.data(), text.size(), options, pugi::encoding_utf8)) {
        return {.fault = XmlFault::Malformed};
    }
    DepthCheck depthCheck;
    if (!document->traverse(depthCheck)) {
        return {.fault = XmlFault::TooDeep};
    }
    return {.document = Xml(std::move(document))};
}

std::string toXmlText(pugi::xml_node node) {
    // Straight into the text: a stream costs more than the printing itself for a small node.
    struct TextWriter final : pugi::xml_writer {
        void write(const void* data, std::size_t size) override {
            text.append(static_cast<const char*>(data), size);
        }
        std::string text;
    } writer;
    node.print(writer, "", pugi::format_raw);
    return std::move(writer.text);
}

}  // namespace platform
