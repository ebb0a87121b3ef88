#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/codec/xml.h"
#include "platform/display/color.h"
#include "platform/display/movie_clip.h"

namespace portal_engine {

struct SkinItemEvent {
    /// Raised once for each item, some frames after its construction. The value is its skin name.
    static constexpr std::string_view COMPLETE = "skin_item_complete";
};

/// One chosen skin: it makes the elements of a look by class name and holds the look's parameters.
/// The elements come with the program; the skin file's address is only recorded.
class SkinItem final : public platform::Object {
public:
    /// What the skin list says about an item.
    struct Description {
        /// The skin name, one of `SkinManager`'s.
        std::string skin_name;
        std::string host;
        std::string path;
        std::string file;
        /// The item's `params` element, and the document that it lies in.
        platform::Xml document;
        pugi::xml_node params;
        bool hasLook = true;
    };

    explicit SkinItem(Description description);

    /// Where every item raises `SkinItemEvent::COMPLETE`.
    static platform::EventDispatcher& events();

    /// A new element; null when the look has no clip or button of that class.
    std::shared_ptr<platform::MovieClip> getElementByClassName(std::string_view className) const;
    /// A new element that the look is bound to have, under that class name or else the other.
    std::shared_ptr<platform::MovieClip> element(std::string_view className,
                                                 std::string_view otherName = {}) const;
    /// The symbol's description; an empty node when the look has no such class.
    pugi::xml_node getClassByClassName(std::string_view className) const;

    /// The first parameter element of that name; an empty node when there is none.
    pugi::xml_node getParam(std::string_view key) const;
    /// A parameter's text, or its value; the fall-back when it is missing or cannot be read.
    std::string textParam(std::string_view key) const;
    double numberParam(std::string_view key, double fallback) const;
    platform::Rgb colorParam(std::string_view key, platform::Rgb fallback) const;
    /// Where the skin's logo leads: its link for the current language, else its default link, else
    /// the main portal's home page.
    std::string link() const;

    /// True once the item is ready, unless it has no look.
    bool skin() const { return skin_; }
    pugi::xml_node params() const { return description_.params; }
    const std::string& skin_name() const { return description_.skin_name; }
    const std::string& host() const { return description_.host; }
    const std::string& path() const { return description_.path; }
    const std::string& url() const { return url_; }
    static bool isSkin() { return true; }
    /// No look brings a logo other than its "Logo" element.
    static std::shared_ptr<platform::MovieClip> embed_logo() { return nullptr; }

private:
    void complete();

    Description description_;
    std::string url_;
    bool skin_ = false;
};

}  // namespace portal_engine
