/*
 * Turns calls on the portal's interface into lists and hands them to action(). The first entry
 * names the action and the rest are its arguments in a fixed order. Queries return the Value that
 * comes back, many of them converted to a narrower type, while requests drop it. These functions
 * keep nothing between calls, so the order of entries is what ties a call to its handling. cache()
 * stands apart: it sets a property on the object itself and sends no action.
 */
#include "portal_api/tavrolin_api.h"

#include "platform/core/bitmap.h"
#include "platform/core/device.h"
#include "platform/display/input/context_menu.h"
#include "platform/display/runtime_stage.h"
#include "portal_api/classes/tavrolin_api_actions.h"
#include "portal_api/classes/tavrolin_api_global.h"

namespace portal_api {

using namespace platform;
using Actions = TavrolinApiActions;

void TavrolinApi::ini(RuntimeStage* stage, std::string_view siteName, OptionalText partnerName,
                      OptionalText gameName, bool multilanguage, bool playButton, bool debug,
                      const Value& options) {
    // This set-up runs before the INI action goes out, so it is complete by the time the action is
    // handled.
    TavrolinApiGlobal::ini();
    // Arguments are told apart by position. A null stage is not dereferenced but still fills its
    // slot with nullptr, so siteName stays the third entry.
    action({Actions::INI, stage ? shared(*stage) : nullptr, siteName, partnerName, gameName,
            multilanguage, playButton, debug, options});
}

std::string TavrolinApi::language() {
    return action({Actions::GET_LANGUAGE}).toText();
}

void TavrolinApi::setLanguage(OptionalText code) {
    action({Actions::SET_LANGUAGE, code});
}

bool TavrolinApi::music() {
    return action({Actions::GET_MUSIC}).toFlag();
}

void TavrolinApi::setMusic(std::optional<bool> on) {
    // An empty optional goes into the list as it is and is not read as false, so "no value" stays
    // distinct from "off".
    action({Actions::SET_MUSIC, on});
}

bool TavrolinApi::sound() {
    return action({Actions::GET_SOUND}).toFlag();
}

void TavrolinApi::setSound(std::optional<bool> on) {
    action({Actions::SET_SOUND, on});
}

std::optional<std::string> TavrolinApi::partner_name() {
    // The optional keeps a missing name apart from an empty one, which the plain string returned
    // by language() cannot do.
    return action({Actions::GET_PARTNER_NAME}).optionalText();
}

std::optional<std::string> TavrolinApi::partner_link() {
    return action({Actions::GET_PARTNER_LINK}).optionalText();
}

std::shared_ptr<ContextMenu> TavrolinApi::context_menu() {
    // The typed pointer is null when the answer holds no such object, so a caller has to test it
    // before use.
    return action({Actions::GET_CONTEXT_MENU}).as<ContextMenu>();
}

Value TavrolinApi::current_set() {
    return action({Actions::GET_CURRENT_SET});
}

Value TavrolinApi::current_level() {
    return action({Actions::GET_CURRENT_LEVEL});
}

Value TavrolinApi::current_level_info() {
    return action({Actions::GET_CURRENT_LEVEL_INFO});
}

Value TavrolinApi::current_avatar() {
    return action({Actions::GET_CURRENT_AVATAR});
}

Value TavrolinApi::current_challenge() {
    return action({Actions::GET_CURRENT_CHALLENGE});
}

Value TavrolinApi::medals() {
    return action({Actions::GET_MEDALS});
}

Value TavrolinApi::getExternalApi(std::string_view name) {
    return action({Actions::GET_EXTERNAL_API, name});
}

TavrolinApi::Clip TavrolinApi::print_image_button() {
    // The button and logo getters all narrow their answer to a Sprite in this way, so each can
    // return null, for example where no engine answers.
    return action({Actions::GET_PRINT_IMAGE_BUTTON}).as<Sprite>();
}

TavrolinApi::Clip TavrolinApi::save_image_button() {
    return action({Actions::GET_SAVE_IMAGE_BUTTON}).as<Sprite>();
}

TavrolinApi::Clip TavrolinApi::send_set_button() {
    return action({Actions::GET_SEND_SET_BUTTON}).as<Sprite>();
}

TavrolinApi::Clip TavrolinApi::send_image_gallery_button() {
    return action({Actions::GET_SEND_IMAGE_GALLERY_BUTTON}).as<Sprite>();
}

TavrolinApi::Clip TavrolinApi::apple_app_store_logo() {
    return action({Actions::GET_APPLE_APP_STORE_LOGO}).as<Sprite>();
}

TavrolinApi::Clip TavrolinApi::android_app_store_logo() {
    return action({Actions::GET_ANDROID_APP_STORE_LOGO}).as<Sprite>();
}

TavrolinApi::Clip TavrolinApi::blackberry_app_store_logo() {
    return action({Actions::GET_BLACKBERRY_APP_STORE_LOGO}).as<Sprite>();
}

TavrolinApi::Clip TavrolinApi::facebook_logo() {
    return action({Actions::GET_FACEBOOK_LOGO}).as<Sprite>();
}

TavrolinApi::Clip TavrolinApi::twitter_logo() {
    return action({Actions::GET_TWITTER_LOGO}).as<Sprite>();
}

TavrolinApi::Clip TavrolinApi::partner_logo() {
    return action({Actions::GET_PARTNER_LOGO}).as<Sprite>();
}

TavrolinApi::Clip TavrolinApi::portal_logo() {
    return action({Actions::GET_PORTAL_LOGO}).as<Sprite>();
}

void TavrolinApi::pause() {
    action({Actions::PAUSE});
}

void TavrolinApi::sendScore(std::string_view boardId, std::string_view boardName, double score,
                            const Value& data) {
    // sendTemporaryScore() sends the same four arguments in the same order, so only the action
    // name tells the two apart. A change to this layout has to be made in both.
    action({Actions::SUBMIT_SCORE, boardId, boardName, score, data});
}

void TavrolinApi::sendTemporaryScore(std::string_view boardId, std::string_view boardName,
                                     double score, const Value& data) {
    action({Actions::SUBMIT_TEMPORARY_SCORE, boardId, boardName, score, data});
}

void TavrolinApi::viewScore(std::string_view boardId) {
    // The filter is fixed here, so a board is always requested with "filter_top" and the caller
    // has no say in it.
    action({Actions::VIEW_SCORE, boardId, TavrolinApiParams::SCORE_FILTER_TOP});
}

void TavrolinApi::viewMedals() {
    action({Actions::VIEW_MEDALS});
}

void TavrolinApi::unlockMedal(std::string_view id, std::string_view name, double value) {
    action({Actions::UNLOCK_MEDAL, id, name, value});
}

void TavrolinApi::sendSet(const Value& data) {
    action({Actions::SEND_SET, data});
}

void TavrolinApi::sendAvatar(const Value& data, const Clip& picture) {
    action({Actions::SEND_AVATAR, data, picture});
}

void TavrolinApi::sendImageGallery(const Clip& picture, double width, double height) {
    // With the default size, a call that gives only a picture sends the picture, 640 and 480 after
    // the action name.
    action({Actions::SEND_GALLERY, picture, width, height});
}

void TavrolinApi::sendLevel(const Value& data, const std::shared_ptr<Bitmap>& picture) {
    // Without a picture, a null pointer still takes the third slot, so the list has three entries
    // either way.
    action({Actions::SEND_LEVEL, data, picture});
}

void TavrolinApi::rateLevel() {
    action({Actions::RATE_LEVEL});
}

void TavrolinApi::printImage(const Clip& picture, double width, double height) {
    action({Actions::PRINT_IMAGE, picture, width, height});
}

void TavrolinApi::saveImage(const Clip& picture, double width, double height, double scale) {
    // The size comes before the scale, as in printImage(), which has no scale. With the defaults
    // the list ends in 640, 480 and 1.
    action({Actions::SAVE_IMAGE, picture, width, height, scale});
}

void TavrolinApi::navigateTo(std::string_view link) {
    action({Actions::NAVIGATE, link});
}

void TavrolinApi::getUrl(std::string_view address, std::string_view window, OptionalText medium) {
    action({Actions::GETURL, address, window, medium});
}

void TavrolinApi::trackEvent(std::string_view trackerAction, std::string_view label, double value) {
    // A call without a value sends not-a-number in the last slot, which keeps "no value" apart
    // from a real 0. Such a number compares unequal even to itself, so it cannot be found with ==.
    action({Actions::TRACK_EVENT, trackerAction, label, value});
}

void TavrolinApi::associate(const std::shared_ptr<DisplayObject>& object,
                            std::string_view setting) {
    action({Actions::ASSOCIATE, object, setting});
}

void TavrolinApi::cache(DisplayObject& object, bool on) {
    // Elsewhere the property is left as it was, even when on is false, so this call cannot be
    // relied on to switch caching off there.
    if (device().isApplicationSandbox()) {
        object.cacheAsBitmap = on;
    }
}

}  // namespace portal_api
