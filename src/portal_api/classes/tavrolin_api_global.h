#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/value.h"
#include "portal_api/classes/tavrolin_api_game_info.h"

namespace platform {
class RuntimeStage;
}

namespace portal_api {

class PortalEngine;

/// The API client's state: the stage, the engine, the game's names and its copies of the engine's
/// settings.
class TavrolinApiGlobal {
public:
    /// The name of the engine's entry, `PortalEngine::action`.
    static constexpr std::string_view ENGINE_ACTION = "action";

    /// Settles the version and the engine module's address for normal or debug mode.
    static void ini();

    /// Null until the start call, and until an engine is attached.
    static platform::RuntimeStage* stage();
    static void setStage(platform::RuntimeStage* stage);
    static PortalEngine* engine();
    static void setEngine(std::shared_ptr<PortalEngine> engine);

    /// The engine's answer when it gives one; else the name that the game gave.
    static std::optional<std::string> site_name();
    static std::optional<std::string> partner_name();
    static std::optional<std::string> game_name();
    /// A value that is no text stands for no name.
    static void set_site_name(platform::Value name);
    static void set_partner_name(platform::Value name);
    static void set_game_name(platform::Value name);

    static bool multilanguage();
    static void setMultilanguage(bool on);
    static const std::string& language();
    static void setLanguage(std::optional<std::string_view> code);
    static bool music();
    static void setMusic(bool on);
    static bool sound();
    static void setSound(bool on);

    static bool local_debug();
    static void set_local_debug(bool on);
    static const std::string& st_api_version();
    /// The engine module's address, without its query.
    static const std::string& st_securi_url();

    /// The host that the application was loaded from; "local" when its address has none.
    static std::string domain();
    static const platform::Record& launchvars();
    static TavrolinApiGameInfo getGameInfo();

    /// Stamps for getting past caches: the whole number of periods nearest to the time since 1970.
    /// The day stamp so steps at noon UTC; in debug mode it gives the second stamp.
    static std::string getCashDay(double days = 1);
    static std::string getCashYear(double years = 1);
    static std::string getCashMonth(double months = 1);
    static std::string getCashWeek(double weeks = 1);
    static std::string getCashHour(double hours = 1);
    static std::string getCashMinute(double minutes = 1);
    static std::string getCashSecond(double seconds = 1);

    static void getURL(std::string_view address, std::string_view window = "_blank");

    /// Packed-object text. What does not unpack gives null, or no bytes.
    static std::string cryptObj(const platform::Value& value);
    static platform::Value uncryptObj(std::string_view text);
    static std::string cryptBytes(platform::ByteView bytes);
    static platform::Bytes uncrypBytes(std::string_view text);
};

}  // namespace portal_api
