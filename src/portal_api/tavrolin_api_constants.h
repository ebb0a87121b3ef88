#pragma once

#include <string_view>

namespace portal_api {

/// The filters of a leader board.
struct TavrolinApiParams {
    static constexpr std::string_view SCORE_FILTER_TOP = "filter_top";
    static constexpr std::string_view SCORE_FILTER_RECENT = "filter_recent";
    static constexpr std::string_view SCORE_FILTER_WEEKLY = "filter_weekly";
    static constexpr std::string_view SCORE_FILTER_MONTHLY = "filter_monthly";
    static constexpr std::string_view SCORE_FILTER_MY_FRIENDS = "filter_my_friends";

    /// The first stands in for a filter that is not listed.
    static constexpr std::string_view SCORE_FILTERS[] = {SCORE_FILTER_TOP, SCORE_FILTER_RECENT,
                                                         SCORE_FILTER_WEEKLY, SCORE_FILTER_MONTHLY,
                                                         SCORE_FILTER_MY_FRIENDS};
};

/// The advertising networks that the start option "ads" can name.
struct TavrolinApiAds {
    static constexpr std::string_view MOCHIADS = "mochiads";
    static constexpr std::string_view CPMSTAR = "cpmstar";
    static constexpr std::string_view INTERGI = "intergi";
    static constexpr std::string_view MINDJOLT = "mindjolt";
    static constexpr std::string_view NULL_ = "null";
};

/// The network's portal sites.
struct TavrolinApiPortals {
    static constexpr std::string_view PEMBRISKO = "pembrisko";
    static constexpr std::string_view QUANDELOR = "quandelor";
    static constexpr std::string_view MORVANDELLE = "morvandelle";
};

/// The outside portals whose interfaces the engine can drive.
struct TavrolinApiExternalApi {
    static constexpr std::string_view KIZI = "kizi";
    static constexpr std::string_view NEWGROUND = "newgronds";
    static constexpr std::string_view KONGREGATE = "kongregate";
    static constexpr std::string_view MINDJOLT = "mindjolt";
};

/// The actions of analytics events.
struct TavrolinApiTrackerActions {
    static constexpr std::string_view TRACKER_PLAY = "play";
    static constexpr std::string_view TRACKER_CLICK = "click";
    static constexpr std::string_view TRACKER_VIEW = "view";
    static constexpr std::string_view TRACKER_API = "api";
};

/// The settings that show or hide a game's own menu buttons, for `TavrolinApi::associate`.
struct TavrolinApiAssociations {
    static constexpr std::string_view MENU_TOP_SCORE = "menu_top_score";
    static constexpr std::string_view MENU_WALKTROUGH = "menu_walktrought";
    static constexpr std::string_view MENU_MORE_GAMES = "menu_more_games";
};

}  // namespace portal_api
