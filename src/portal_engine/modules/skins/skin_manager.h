#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "portal_engine/modules/interfaces/i_module.h"
#include "portal_engine/modules/skins/skin_item.h"

namespace portal_engine {

/// Names reserved for the manager. It raises none of them: requests are answered by callback.
struct SkinManagerEvent {
    static constexpr std::string_view COMPLETE = "skin_manager_complete";
    static constexpr std::string_view XML_COMPLETE = "xml_complete";
    static constexpr std::string_view XML_IO_ERROR = "xml_io_error";
};

/// Chooses, once per run and skin name, the item of the skin list that suits the portal site and
/// the partner. Requests are served one after another, and every one of them is answered.
class SkinManager final : public platform::EventDispatcher, public IModule {
public:
    static constexpr std::string_view PRELOADER_SKIN = "preloader.preloader_skins";
    static constexpr std::string_view PRELOADER_INTRO_SKIN = "preloader.intro_skins";
    static constexpr std::string_view PRELOADER_FRIEND_SKIN = "preloader.friend_skins";
    static constexpr std::string_view PRELOADER_LANGUAGE_SKIN = "language.language_skins";
    static constexpr std::string_view MAIN_BACKGROUND_SKIN =
        "main_background.main_background_skins";
    static constexpr std::string_view FORMS_SKIN = "forms.forms_skins";
    static constexpr std::string_view FORMS_FLAGS_SKIN = "forms.flags_skins";

    /// Takes in the skin list. Nothing is served until the site list has arrived too.
    void activate(const platform::List& arguments = {}) override;

    /// Calls back with the item, which is never null and whose `skin_name` is `name`: inside this
    /// call when the item is ready and no request waits before this one.
    void getSkin(std::string_view name, platform::Callback<std::shared_ptr<SkinItem>> callback);
    /// Null while the item is not ready.
    std::shared_ptr<SkinItem> getSkinFast(std::string_view name) const;
    /// A new element; null while the item is not ready, and when it has no look.
    std::shared_ptr<platform::MovieClip> getElementFromSkin(std::string_view name,
                                                            std::string_view className) const;

    const platform::Xml& skins() const { return skins_; }

private:
    struct Request {
        std::string name;
        platform::Callback<std::shared_ptr<SkinItem>> callback;
    };

    void takeIn(const std::optional<platform::Xml>& downloaded);
    void startServing();
    void serveQueue();
    void onItemComplete(const platform::Event& event);

    platform::Xml skins_;
    bool serving_ = false;
    std::shared_ptr<SkinItem> beingMade_;
    std::map<std::string, std::shared_ptr<SkinItem>, std::less<>> ready_;
    std::deque<Request> queue_;
};

}  // namespace portal_engine
