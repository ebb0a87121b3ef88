/*
 * Serves the `api` command, which calls one member of TavrolinApi by name with a JSON list of
 * arguments. `api` looks the name up in `kMembers`, swaps picture files in the list for display
 * objects, wraps the list in a `Given` and runs the entry's `send` or `ask`. The functions in the
 * table read their arguments by position through `Given`, which supplies fallbacks for those left
 * out. The answer has the key "value" for a plain call too, where it describes a default `Value`.
 */
#include <algorithm>

#include <fmt/format.h>

#include "pilot/api_events.h"
#include "pilot/commands/commands.h"
#include "platform/codec/picture.h"
#include "platform/display/image.h"
#include "platform/display/input/context_menu.h"
#include "platform/display/runtime_stage.h"
#include "platform/store/disk.h"
#include "portal_api/tavrolin_api.h"

using namespace platform;

namespace pilot {
namespace {

using Api = portal_api::TavrolinApi;

/// The arguments of one call by position, as the types that the API takes.
struct Given {
    List values;

    const Value& operator[](std::size_t i) const { return argument(values, i); }
    // A position past the end of the list reads as null, so the readers built on this one need no
    // check of the length.
    Value data(std::size_t i) const { return i < values.size() ? values[i] : Value(nullptr); }
    std::string text(std::size_t i, std::string_view fallback = {}) const {
        return data(i).toTextOr(fallback);
    }
    // The fallback stands in only for a missing argument, while a null in the list still goes
    // through `toNumber`. With two values given, `number(2, 0)` is 0 and `number(2)` is
    // `kNotANumber`.
    double number(std::size_t i, double fallback = kNotANumber) const {
        return i < values.size() ? values[i].toNumber() : fallback;
    }
    bool flag(std::size_t i, bool fallback) const {
        return i < values.size() ? values[i].toFlag() : fallback;
    }
    // Keeps "not given" apart from false. `values[i]` is reached only when `data` found a value,
    // so the index then lies within the list.
    std::optional<bool> optionalFlag(std::size_t i) const {
        return data(i).isNone() ? std::nullopt : std::optional(values[i].toFlag());
    }

    /// A picture, and the width and height that follow it.
    Api::Clip clip(std::size_t i = 0) const { return data(i).as<Sprite>(); }
    // Positions 1 and 2 are fixed here, so width and height fit only calls whose picture is
    // argument 0.
    double width() const { return number(1, Api::kPictureWidth); }
    double height() const { return number(2, Api::kPictureHeight); }
};

/// A member of the API. One with both functions is a property: it is set when given an argument.
struct Member {
    std::string_view name;
    // Each entry needs at least one of the two functions, because `api` calls `ask` without a
    // check when it does not call `send`.
    void (*send)(const Given&) = nullptr;
    Value (*ask)(const Given&) = nullptr;
};

// The getter is a template argument, so each instance is a plain function that fits `Member::ask`
// and turns the getter's result into a `Value`.
template <auto getter>
Value get(const Given& /*given*/) {
    return getter();
}

// JSON cannot carry a stage, so the first argument only says whether to pass the runtime stage or
// null. The list [true, "x"] passes the stage and "x", and leaves the three flags at true, true
// and false.
void start(const Given& in) {
    Api::ini(in[0].toFlag() ? &runtimeStage() : nullptr, in.text(1), in[2].optionalText(),
             in[3].optionalText(), in.flag(4, true), in.flag(5, true), in.flag(6, false),
             in.data(7));
}

void cache(const Given& in) {
    // `Api::cache` takes the object by reference, so without a clip as argument 0 the call is
    // skipped, and the command still succeeds.
    if (const auto object = in.clip()) {
        Api::cache(*object, in.flag(1, true));
    }
}

// Positional entries are in the order name, send, ask. The lookup takes the first match, so a name
// must stand here only once.
constexpr Member kMembers[] = {
    {"ini", start},
    {"cache", cache},
    {"language", [](const Given& in) { Api::setLanguage(in[0].optionalText()); },
     get<Api::language>},
    {"music", [](const Given& in) { Api::setMusic(in.optionalFlag(0)); }, get<Api::music>},
    {"sound", [](const Given& in) { Api::setSound(in.optionalFlag(0)); }, get<Api::sound>},
    {.name = "partner_name", .ask = get<Api::partner_name>},
    {.name = "partner_link", .ask = get<Api::partner_link>},
    {.name = "context_menu", .ask = get<Api::context_menu>},
    {.name = "current_set", .ask = get<Api::current_set>},
    {.name = "current_level", .ask = get<Api::current_level>},
    {.name = "current_level_info", .ask = get<Api::current_level_info>},
    {.name = "current_avatar", .ask = get<Api::current_avatar>},
    {.name = "current_challenge", .ask = get<Api::current_challenge>},
    {.name = "medals", .ask = get<Api::medals>},
    {.name = "print_image_button", .ask = get<Api::print_image_button>},
    {.name = "save_image_button", .ask = get<Api::save_image_button>},
    {.name = "send_set_button", .ask = get<Api::send_set_button>},
    {.name = "send_image_gallery_button", .ask = get<Api::send_image_gallery_button>},
    {.name = "apple_app_store_logo", .ask = get<Api::apple_app_store_logo>},
    {.name = "android_app_store_logo", .ask = get<Api::android_app_store_logo>},
    {.name = "blackberry_app_store_logo", .ask = get<Api::blackberry_app_store_logo>},
    {.name = "facebook_logo", .ask = get<Api::facebook_logo>},
    {.name = "twitter_logo", .ask = get<Api::twitter_logo>},
    {.name = "partner_logo", .ask = get<Api::partner_logo>},
    {.name = "portal_logo", .ask = get<Api::portal_logo>},
    {.name = "getExternalApi",
     .ask = [](const Given& in) { return Api::getExternalApi(in.text(0)); }},
    {"pause", [](const Given&) { Api::pause(); }},
    {"sendScore",
     [](const Given& in) { Api::sendScore(in.text(0), in.text(1), in.number(2), in.data(3)); }},
    {"sendTemporaryScore",
     [](const Given& in) {
         Api::sendTemporaryScore(in.text(0), in.text(1), in.number(2), in.data(3));
     }},
    {"viewScore", [](const Given& in) { Api::viewScore(in.text(0)); }},
    {"viewMedals", [](const Given&) { Api::viewMedals(); }},
    {"unlockMedal",
     [](const Given& in) { Api::unlockMedal(in.text(0), in.text(1), in.number(2, 0)); }},
    {"sendSet", [](const Given& in) { Api::sendSet(in.data(0)); }},
    {"sendAvatar", [](const Given& in) { Api::sendAvatar(in.data(0), in.clip(1)); }},
    {"sendImageGallery",
     [](const Given& in) { Api::sendImageGallery(in.clip(), in.width(), in.height()); }},
    {"sendLevel", [](const Given& in) { Api::sendLevel(in.data(0), in[1].as<Bitmap>()); }},
    {"rateLevel", [](const Given&) { Api::rateLevel(); }},
    {"printImage", [](const Given& in) { Api::printImage(in.clip(), in.width(), in.height()); }},
    {"saveImage",
     [](const Given& in) { Api::saveImage(in.clip(), in.width(), in.height(), in.number(3, 1)); }},
    {"navigateTo", [](const Given& in) { Api::navigateTo(in.text(0)); }},
    {"getUrl",
     [](const Given& in) { Api::getUrl(in.text(0), in.text(1, "_blank"), in[2].optionalText()); }},
    {"trackEvent", [](const Given& in) { Api::trackEvent(in.text(0), in.text(1), in.number(2)); }},
    {"associate", [](const Given& in) { Api::associate(in.clip(), in.text(1)); }},
};

/// Turns {"clip":FILE} into a container and {"bitmap":FILE} into a bitmap, and leaves every other
/// value alone. False when the file holds no picture.
bool loadPicture(Value& value) {
    const bool asClip = value["clip"].isText();
    // Only a record with that single key names a picture. Something like {"clip":"a.png","x":1}
    // stays plain data, and true here means that there was nothing to load.
    if (value.record().size() != 1 || !(asClip || value["bitmap"].isText())) {
        return true;
    }
    const auto file = readFile(value.record().begin()->second.text());
    const auto bitmap = file ? decodePicture(*file) : nullptr;
    // A file that cannot be read and one that cannot be decoded both end here as a null bitmap.
    if (!bitmap) {
        return false;
    }
    // `Given::clip` casts to `Sprite`, so the bitmap has to be wrapped in an image inside a
    // container.
    const auto clip = std::make_shared<Sprite>();
    clip->add<Image>(Texture::fromBitmap(bitmap));
    value = asClip ? Value(clip) : Value(bitmap);
    return true;
}

Reply api(Pilot& /*pilot*/, Arguments arguments) {
    const auto name = arguments.word();
    auto values = arguments.lastList();
    if (name.empty() || !values) {
        return Reply::badArguments();
    }
    const auto* member = std::ranges::find(kMembers, name, &Member::name);
    if (member == std::end(kMembers)) {
        return Reply::failure(fmt::format("TavrolinApi has no member \"{}\"", name));
    }
    // Values are replaced in place, and only at the top level of the list, so a picture nested in
    // a record or list is not loaded. The first failure stops the command before the API is
    // called.
    if (!std::ranges::all_of(*values, loadPicture)) {
        return Reply::failure("cannot read the picture");
    }
    const Given given{std::move(*values)};
    Value answer;
    // An empty list reads a property and anything in it sets one: "music" with [] asks, with
    // [false] it sets false, and with [null] it sets no value. "pause" has no `ask`, so [] still
    // sends; "medals" has no `send`, so it asks whatever the list holds.
    if (member->send && !(member->ask && given.values.empty())) {
        member->send(given);
    } else {
        answer = member->ask(given);
    }
    return {.keys = {{"value", describeApiValue(answer)}}};
}

}  // namespace

Commands apiCommands() {
    return {{"api", "NAME [LIST]", "Call a member of TavrolinApi, or read or set a property", api}};
}

}  // namespace pilot
