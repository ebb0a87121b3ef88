#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/numbers.h"
#include "platform/core/value.h"
#include "portal_api/classes/tavrolin_api_extended.h"
#include "portal_api/tavrolin_api_constants.h"
#include "portal_api/tavrolin_api_event.h"
#include "portal_api/tavrolin_api_links.h"

namespace platform {
class Bitmap;
class ContextMenu;
class DisplayObject;
class RuntimeStage;
class Sprite;
}  // namespace platform

namespace portal_api {

/// What a game sees of the portal. Each member sends one action. Queries answer at once, with none
/// where there is no engine; requests answer later with a `TavrolinApiEvent`, refusals with ERROR.
class TavrolinApi : private TavrolinApiExtended {
public:
    using OptionalText = std::optional<std::string_view>;
    using Clip = std::shared_ptr<platform::Sprite>;

    static constexpr double kPictureWidth = 640;
    static constexpr double kPictureHeight = 480;

    /// Covers the stage and starts the portal. API_INITIALISED follows, never inside this call.
    static void ini(platform::RuntimeStage* stage, std::string_view siteName,
                    OptionalText partnerName, OptionalText gameName = {}, bool multilanguage = true,
                    bool playButton = true, bool debug = false,
                    const platform::Value& options = nullptr);

    using TavrolinApiExtended::addEventListener;
    using TavrolinApiExtended::removeEventListener;

    /// A three-letter code. Given none, each of these setters announces the current value again.
    static std::string language();
    static void setLanguage(OptionalText code);
    static bool music();
    static void setMusic(std::optional<bool> on);
    static bool sound();
    static void setSound(std::optional<bool> on);

    static std::optional<std::string> partner_name();
    static std::optional<std::string> partner_link();
    static std::shared_ptr<platform::ContextMenu> context_menu();
    /// The shared content that the launch parameters named.
    static platform::Value current_set();
    static platform::Value current_level();
    static platform::Value current_level_info();
    static platform::Value current_avatar();
    static platform::Value current_challenge();
    static platform::Value medals();
    /// Takes a `TavrolinApiExternalApi` name.
    static platform::Value getExternalApi(std::string_view name);

    /// Elements of the portal's skin.
    static Clip print_image_button();
    static Clip save_image_button();
    static Clip send_set_button();
    static Clip send_image_gallery_button();
    static Clip apple_app_store_logo();
    static Clip android_app_store_logo();
    static Clip blackberry_app_store_logo();
    static Clip facebook_logo();
    static Clip twitter_logo();
    static Clip partner_logo();
    static Clip portal_logo();

    static void pause();
    static void sendScore(std::string_view boardId, std::string_view boardName, double score,
                          const platform::Value& data = nullptr);
    /// Submits without a dialog.
    static void sendTemporaryScore(std::string_view boardId, std::string_view boardName,
                                   double score, const platform::Value& data = nullptr);
    static void viewScore(std::string_view boardId);
    static void viewMedals();
    static void unlockMedal(std::string_view id, std::string_view name, double value = 0);

    static void sendSet(const platform::Value& data);
    static void sendAvatar(const platform::Value& data, const Clip& picture);
    static void sendImageGallery(const Clip& picture, double width = kPictureWidth,
                                 double height = kPictureHeight);
    static void sendLevel(const platform::Value& data,
                          const std::shared_ptr<platform::Bitmap>& picture = nullptr);
    static void rateLevel();
    static void printImage(const Clip& picture, double width = kPictureWidth,
                           double height = kPictureHeight);
    static void saveImage(const Clip& picture, double width = kPictureWidth,
                          double height = kPictureHeight, double scale = 1);

    /// Takes a `TavrolinApiLinks` target.
    static void navigateTo(std::string_view link);
    /// With a medium, the address gets the campaign's query keys.
    static void getUrl(std::string_view address, std::string_view window = "_blank",
                       OptionalText medium = {});
    static void trackEvent(std::string_view trackerAction, std::string_view label,
                           double value = platform::kNotANumber);
    /// Shows or hides the object by the game setting of that name.
    static void associate(const std::shared_ptr<platform::DisplayObject>& object,
                          std::string_view setting);

    /// Asks that the object be drawn from a cached bitmap. Only an installed application heeds it.
    static void cache(platform::DisplayObject& object, bool on = true);
};

}  // namespace portal_api
