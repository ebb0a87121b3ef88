#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The language codes of the game and its frameworks; a phrase table inherits them. Two of the
/// short forms are not the standard ones: Polish is "PO" and Portuguese "PR".
struct LanguageCodes {
    static constexpr std::string_view ENG = "ENG";
    static constexpr std::string_view ESP = "ESP";
    static constexpr std::string_view ITA = "ITA";
    static constexpr std::string_view RUS = "RUS";
    static constexpr std::string_view DEU = "DEU";
    static constexpr std::string_view UKR = "UKR";
    static constexpr std::string_view POL = "POL";
    static constexpr std::string_view PRT = "PRT";
    static constexpr std::string_view FRA = "FRA";

    static constexpr std::string_view EN = "EN";
    static constexpr std::string_view ES = "ES";
    static constexpr std::string_view IT = "IT";
    static constexpr std::string_view RU = "RU";
    static constexpr std::string_view DE = "DE";
    static constexpr std::string_view UK = "UK";
    static constexpr std::string_view PO = "PO";
    static constexpr std::string_view PR = "PR";
    static constexpr std::string_view FR = "FR";

    /// In the order of `kShortCodes`.
    static constexpr std::string_view kLongCodes[] = {ENG, ESP, UKR, RUS, PRT, DEU, POL, FRA, ITA};
    static constexpr std::string_view kShortCodes[] = {EN, ES, UK, RU, PR, DE, PO, FR, IT};

    /// The other form of an upper-case code; nothing for any other text.
    static std::optional<std::string_view> getLanguage3Char(std::string_view shortCode);
    static std::optional<std::string_view> getLanguage2Char(std::string_view longCode);
};

/// Three-letter codes.
using Languages = std::vector<std::string>;

/// The three-letter code of the device's language, whatever its region; nothing when it has none.
std::optional<std::string_view> deviceLanguage();

/// The allowed language that `code` names, in three letters or two and in any case; else ENG.
std::string selectLanguage(std::string_view code, const Languages& allowed);

}  // namespace platform
