/*
 * Turns a program's arguments into options, an answer to print or a one-line error. Options are
 * registered with the parser so that they write straight into one Options object, which starts
 * with the default data folder and is handed out only when the whole line has been parsed. A
 * callback that cannot read its text throws a validation error, and the try block in
 * parseCommandLine turns that and the parser's own complaints into the error text.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "platform/codec/address.h"
#include "platform/core/bitmap.h"
#include "platform/core/strings.h"
#include "platform/store/disk.h"

using namespace platform;

namespace app {
namespace {

namespace fs = std::filesystem;

/// The last moment of the year 9999.
constexpr std::uint64_t kLatestEpochMs = 253'402'300'799'999;
constexpr std::size_t kHelpColumn = 30;

// Accepts the text only if the number takes up all of it and lies from least to most, both
// included. Empty text, a leading space or plus sign, trailing characters and a number too large
// for the type all give nothing: 768 is read, 768px is not.
template <class Number>
std::optional<Number> wholeNumber(std::string_view text, Number least, Number most) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    const bool valid = error == std::errc() && end == text.end();
    return valid && number >= least && number <= most ? std::optional(number) : std::nullopt;
}

// A file that cannot be read or parsed and a root element of another name all give nothing, so one
// complaint covers the three.
std::optional<Xml> readGameConfig(std::string_view file) {
    const auto content = readFile(file);
    const auto document = content ? parseXml(asText(*content)) : std::nullopt;
    return document && document->root().name() == std::string_view("gameConfig") ? document
                                                                                 : std::nullopt;
}

std::optional<Platform> parsePlatform(std::string_view text) {
    const std::map<std::string_view, Platform> platforms = {{"desktop", Platform::Desktop},
                                                            {"android", Platform::Android},
                                                            {"ios", Platform::Ios},
                                                            {"browser", Platform::Browser}};
    const auto found = platforms.find(text);
    return found == platforms.end() ? std::nullopt : std::optional(found->second);
}

std::optional<ScreenSize> parseScreen(std::string_view text) {
    const auto sides = split(text, 'x');
    const auto width = wholeNumber(sides.front(), 1, Bitmap::kMaxSide);
    const auto height = wholeNumber(sides.back(), 1, Bitmap::kMaxSide);
    // The count matters even when both sides are valid: 768 alone is both front and back, and
    // 1x2x3 has a good first and last part.
    if (sides.size() != 2 || !width || !height) {
        return std::nullopt;
    }
    return ScreenSize{*width, *height};
}

// Refuses empty text, so an empty --data-dir is a complaint and not a way to ask for stores in
// memory.
std::optional<std::string> parseText(std::string_view text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

std::optional<std::uint64_t> parseSeed(std::string_view text) {
    return wholeNumber<std::uint64_t>(text, 0, std::numeric_limits<std::uint64_t>::max());
}

// The limit lies below 2 to the power of 53, so each accepted count converts to a double exactly.
std::optional<double> parseEpoch(std::string_view text) {
    return wholeNumber<std::uint64_t>(text, 0, kLatestEpochMs);
}

/// An option whose text `parse` reads into `target`; `expected` words the complaint when it cannot.
template <class Target, class Parse>
CLI::Option* addOption(CLI::App& parser, const std::string& name, Target& target, Parse parse,
                       const std::string& expected) {
    // The target is held by reference and everything else by copy, so the target must live until
    // the parsing is over, while the other arguments of this call need not.
    return parser.add_option_function<std::string>(name, [=, &target](const std::string& text) {
        const auto value = parse(text);
        if (!value) {
            throw CLI::ValidationError(name, fmt::format("\"{}\" is not {}", text, expected));
        }
        target = *value;
    });
}

void addDeviceOptions(CLI::App& parser, Options& options) {
    addOption(parser, "--platform", options.platform, parsePlatform,
              "one of desktop, android, ios and browser")
        ->option_text("NAME")
        ->description("desktop (the default), android, ios or browser");
    addOption(parser, "--screen", options.screen, parseScreen,
              fmt::format("a size such as 768x1024, with sides from 1 to {}", Bitmap::kMaxSide))
        ->option_text("WxH")
        ->description("The size of the device's screen");
    addOption(parser, "--language", options.language, parseText, "a language code")
        ->option_text("CODE")
        ->description("The device's language, such as en or uk");
}

void addFileOptions(CLI::App& parser, Options& options) {
    addOption(parser, "--data-dir", options.dataDir, parseText, "a folder's name")
        ->option_text("DIR")
        ->description("Where the saves are kept; by default in the XDG data folder");
    const auto loadSettings = [&options](const std::string& file) {
        // Loaded during the parsing, so a bad settings file is reported like a bad option.
        if (const auto problem = options.settings.load(file)) {
            throw CLI::ValidationError("--settings", *problem);
        }
    };
    parser.add_option_function<std::string>("--settings", loadSettings)
        ->option_text("FILE")
        ->description("The deployment's settings; without them the game is offline");
    parser.add_option("--overlay", options.overlay)
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR")
        ->description("Files that take the place of the application directory's");
}

void addLaunchOptions(CLI::App& parser, Options& options) {
    const auto setParameters = [&options](const std::vector<std::string>& pairs) {
        for (const std::string& pair : pairs) {
            // The first equals sign divides the pair: a=b=c sets a to b=c, and a= sets it to empty
            // text. A missing name is refused.
            const auto equals = pair.find('=');
            if (equals == 0 || equals == std::string::npos) {
                throw CLI::ValidationError("--param", '"' + pair + "\" is not NAME=VALUE");
            }
            options.launchParameters.set(pair.substr(0, equals), pair.substr(equals + 1));
        }
    };
    // Each --param takes one value, so that the arguments after it are not swallowed, and take_all
    // keeps the repetitions where the parser's default here would keep only the last.
    parser.add_option_function<std::vector<std::string>>("--param", setParameters)
        ->allow_extra_args(false)
        ->take_all()
        ->option_text("NAME=VALUE")
        ->description("A launch parameter; may be repeated");
    // Not shown in a complaint, since its query may hold a session.
    const auto setUrl = [&options](const std::string& text) {
        if (!parseAddress(text)) {
            throw CLI::ValidationError("--url", "is not an http or https address");
        }
        options.url = text;
    };
    parser.add_option_function<std::string>("--url", setUrl)
        ->option_text("ADDRESS")
        ->description("The address that the game was loaded from");
}

void addScriptOptions(CLI::App& parser, Options& options) {
    addOption(parser, "--seed", options.seed, parseSeed, "a whole number from 0 up")
        ->option_text("N")
        ->description("The seed of all chance; by default 1");
    addOption(parser, "--now", options.epochMs, parseEpoch, "a count of milliseconds since 1970")
        ->option_text("EPOCH_MS")
        ->description("The date at the start; by default the real one");
    addOption(parser, "--game-config", options.gameConfig, readGameConfig,
              "an XML file of a <gameConfig>")
        ->option_text("FILE")
        ->description("Takes the place of the built-in game configuration");
}

// An unset, empty or relative value gives an empty path, which the caller takes as no folder.
fs::path folderInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? value : "";
}

// With XDG_DATA_HOME at /data the saves go to /data/ostrevane; otherwise, with HOME at /home/me,
// to /home/me/.local/share/ostrevane. With neither the path stays empty, and the stores live in
// memory unless --data-dir names a folder.
fs::path defaultDataDir() {
    if (const auto data = folderInEnvironment("XDG_DATA_HOME"); !data.empty()) {
        return data / "ostrevane";
    }
    const auto home = folderInEnvironment("HOME");
    return home.empty() ? home : home / ".local/share/ostrevane";
}

}  // namespace

CommandLine parseCommandLine(const Program& program, std::vector<std::string> arguments) {
    CLI::App parser{std::string(program.summary), std::string(program.name)};
    parser.footer(program.epilogue);
    parser.get_formatter()->column_width(kHelpColumn);
    parser.set_version_flag("--version", fmt::format("{} {}", program.name, OSTREVANE_VERSION));
    // So that a script can pass defaults of its own, followed by its caller's options.
    parser.option_defaults()->take_last();

    Options options{.dataDir = defaultDataDir()};
    // The options come after the defaults above, because an option takes them over when it is
    // added.
    addDeviceOptions(parser, options);
    addFileOptions(parser, options);
    addLaunchOptions(parser, options);
    if (program.scripted) {
        addScriptOptions(parser, options);
    }

    try {
        // The parser takes its arguments from the back.
        std::ranges::reverse(arguments);
        parser.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        // Requests for help and the version are parse errors too in the library, so their handlers
        // must stand before the general one.
        return {.answer = parser.help()};
    } catch (const CLI::CallForVersion&) {
        return {.answer = parser.version() + "\n"};
    } catch (const CLI::ParseError& error) {
        // A complaint may run over several lines, but the error is promised as one.
        return {.error = replaceAll(error.what(), "\n", " ")};
    }
    return {.options = std::move(options)};
}

}  // namespace app
