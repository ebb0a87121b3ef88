#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/callback.h"
#include "platform/core/value.h"
#include "platform/display/filter.h"
#include "portal_engine/module_registry.h"

namespace platform {
class RuntimeStage;
class Sprite;
}  // namespace platform

namespace portal_api {
class TavrolinApiGameInfo;
}

namespace portal_engine {

class Engine;
class StructureProfile;

/// The portal engine's hub: its configuration, the state of the run, the identity of the hosting
/// site, the player's stored settings and session, and, through its base, the modules.
class EngineGlobal : public ModuleRegistry {
public:
    // The keys of the game's entry in the local store.
    static constexpr std::string_view SESSION_ID = "session_id";
    static constexpr std::string_view LANGUAGE = "language";
    static constexpr std::string_view MUSIC = "music";
    static constexpr std::string_view SOUND = "sound";

    static constexpr std::string_view UNSET = "unset";
    static constexpr std::string_view ERROR = "error";
    static constexpr std::string_view kNoSession = "-1";
    static constexpr std::string_view kNewWindow = "_blank";

    /// The shadow of texts that lie on pictures.
    static constexpr platform::Filter f_shadow{.distance = 0, .blur = 10, .strength = 1};

    /// Works out the version.
    static void ini();
    /// The development switch, to be set before `ini`: the debug hosts take the place of the
    /// portal's.
    static bool local_debug();
    static void set_local_debug(bool on);
    /// A sink for the page bridge's diagnostic texts, to set a breakpoint on.
    static void debugAlert(std::string_view /*text*/) {}

    static const std::string& version();
    /// This and the addresses below have no host while the game is offline; a request then fails.
    static const std::string& xml_domain();
    static std::string xml_skins_url();
    static std::string xml_sites_url();
    static std::string gateway_url();
    static const std::string& url_default();
    static const std::string& newgrounds_api_url();
    static const std::string& tracker_key();
    /// The address with the version and the day stamp as its query, so that no cache keeps it long.
    static std::string stamped(std::string_view address);

    static platform::RuntimeStage& stage();
    /// The engine object, which is the bus. Throws `std::logic_error` before it has been made.
    static Engine& engine();
    static void set_engine(Engine& engine);

    static portal_api::TavrolinApiGameInfo& game_info();
    /// Also restores the player's language, music and sound, each with its change event.
    static void set_game_info(const portal_api::TavrolinApiGameInfo& info);
    /// The game's name on the portals.
    static std::string game_name();

    static bool login();
    static void set_login(bool signedIn);
    /// Always the same instance; empty while nobody is signed in.
    static StructureProfile& user_profile();
    static void set_user_profile(const StructureProfile& profile);
    /// `kNoSession` when there is none. It is stored sealed.
    static std::string session_id();
    static void set_session_id(std::string_view id);
    /// This run's secret of 32 hexadecimal digits, for which the portal hands out the session of
    /// whoever signed in on a page that was opened with it.
    static const std::string& hash();

    /// The advertising network that the start options name, else `UNSET`; and all those options.
    static const std::string& ads();
    static void set_ads(std::string network);
    static const platform::Record& params();
    static void set_params(platform::Record options);
    static const platform::Record& launch_vars();

    /// The host that the game was loaded from; "local" for none, `ERROR` while it is not known.
    static std::string domain();
    // These three need the site list to have arrived.
    static std::string site_name();
    static std::optional<std::string> partner_name();
    static std::string partner_domain();

    /// This game's entry of the engine's store. Each write reaches the disk at once.
    static platform::Record store_entry();
    static platform::Value getStoreValue(std::string_view key);
    static void setStoreValue(std::string_view key, platform::Value value);

    static std::string cryptObj(const platform::Value& value);
    /// Nothing when the text does not unpack.
    static std::optional<platform::Value> uncryptObj(std::string_view text);
    /// A payload of the game travels packed as the "value" of a record.
    static std::string packPayload(platform::Value payload);
    /// Null when `packed` is no text or does not unpack.
    static platform::Value unpackPayload(const platform::Value& packed);

    /// Calls back on the `frames`-th frame from now; less than 1 counts as 1.
    static void delay(platform::Callback<> task, int frames = 1);
    static void enterFrameCall(platform::Callback<> task) { delay(std::move(task)); }

    static bool checkEmail(std::string_view text);
    /// True when the text is not empty.
    static bool checkEmpty(std::string_view text) { return !text.empty(); }

    /// The filter if it is one of the leader board's, else the first of them.
    static std::string getScoreFilter(std::string_view filter);
    static void clearMovie(platform::Sprite& container);
    /// The names under which the portal's packed key records hold a key.
    static std::string getLeaderBoardKeyName(std::string_view id);
    static std::string getAchivmentKeyName(std::string_view id);

    /// Opens an address. With a medium, and away from the portal, the campaign query is added.
    static void getURL(std::string_view address, std::string_view window = kNewWindow,
                       std::optional<std::string_view> medium = std::nullopt);
    /// Opens an address as it is.
    static void navigateTo(std::string_view address, std::string_view window = kNewWindow);
};

}  // namespace portal_engine
