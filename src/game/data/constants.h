#pragma once

#include <string_view>

namespace game {

/// The design space in which every screen is laid out, in points.
inline constexpr double kDesignWidth = 768;
inline constexpr double kDesignHeight = 1024;

inline constexpr std::string_view kGameFont = "Cyrivendell";

/// The names by which the parts of the game address each other.
struct Constants {
    // Facade notifications, each with the type of its body.
    /// `Placement`.
    static constexpr std::string_view SET_UNIT_ON_TILE = "setUnitOnTile";
    /// `Placement`.
    static constexpr std::string_view SET_UNIT_ON_TILE_QUICK = "setUnitOnTileQuick";
    /// `Placement`.
    static constexpr std::string_view MOVE_UNIT_TO_TILE = "moveUnitToTile";
    /// `UnitPtr`.
    static constexpr std::string_view TRANSFORM_CLOSED_UNIT = "transformClosedUnit";
    /// `UnitPtr`.
    static constexpr std::string_view UNIT_START_DRAG = "unitStartDrag";
    /// `FormClass`.
    static constexpr std::string_view CREATE_FORM = "create_form";
    /// `FormClass`.
    static constexpr std::string_view DESTROY_FORM = "destroy_form";

    // Facade notifications without a body.
    static constexpr std::string_view REMOVE_UNIT_IF_ON_NOT_FREE = "removeUnitIfOnNotFree";
    static constexpr std::string_view GAME_INITIALIZETED = "game_initializeted";
    static constexpr std::string_view GAME_FINISHED = "game_finished";

    // Panel commands, for `GameArea::newPanelCommand`.
    static constexpr std::string_view CREATE_UNIT = "create_unit";
    static constexpr std::string_view RETURN_UNIT = "return_unit";
    static constexpr std::string_view RESTART_UNITS_QUEUE = "restart_units_queue";
    static constexpr std::string_view RESET_BACKGROUND = "reset_background";
    static constexpr std::string_view SHOW_SMALL_HELP = "show_small_help";
    static constexpr std::string_view UPDATE_AFTER_LOADED = "update_after_loaded";
    static constexpr std::string_view UPDATE_STEPS = "update_steps";
    static constexpr std::string_view UPDATE_CONDITION_COUNT = "update_condition_count";

    // Score commands, for `ScoreManager::scoreCommand`.
    static constexpr std::string_view ADD_STEPS = "add_steps";
    static constexpr std::string_view ADD_SCORE_MONEY = "add_score_money";
    static constexpr std::string_view ADD_ADDITIONAL_SCORE = "add_additional_score";
    static constexpr std::string_view UPDATE_SCORES = "update_scores";

    // Unit kinds.
    static constexpr std::string_view UNIT_STATIC_GOOD = "AssetUnitStaticGood";
    static constexpr std::string_view UNIT_STATIC_ANGRY = "AssetUnitStaticAngry";
    static constexpr std::string_view UNIT_DYNAMIC = "UnitDynamic";
    static constexpr std::string_view UNIT_BONUS = "unit_bonus";

    /// Followed by its grade, the identifier of an angry unit.
    static constexpr std::string_view UNIT_ANGRY = "UnitStaticAngry";

    // Touch target types.
    static constexpr std::string_view UNIT = "unit";
    static constexpr std::string_view TILE = "tile";

    /// The one kind of particle burst.
    static constexpr std::string_view TRANSFORM_PARTICLE = "transform_particle";

    // Tile states, and the colour request for the highlight.
    static constexpr std::string_view STATE_FREE = "free";
    static constexpr std::string_view STATE_BUSY = "busy";
    static constexpr std::string_view COLOR_UNDER = "color_under";

    // Win-condition types.
    static constexpr std::string_view TYPE_GOOD = "good";
    static constexpr std::string_view TYPE_ANGRY = "angry";

    // Game modes.
    static constexpr std::string_view GAME_COMPANY = "game_company";
    static constexpr std::string_view GAME_LOAD_COMPANY = "game_load_company";
    static constexpr std::string_view GAME_SURVIVAL = "game_survival";
    static constexpr std::string_view GAME_LOAD_SURVIVAL = "game_load_survival";

    // The levels that earn a medal.
    static constexpr std::string_view level_1 = "level_1";
    static constexpr std::string_view level_3 = "level_3";
    static constexpr std::string_view level_6 = "level_6";
    static constexpr std::string_view level_9 = "level_9";
    static constexpr std::string_view level_12 = "level_12";
    static constexpr std::string_view level_15 = "level_15";
    static constexpr std::string_view level_19 = "level_19";

    // Medal names.
    static constexpr std::string_view MedalPupil = "Pupil";
    static constexpr std::string_view MedalBiologist = "Biologist";
    static constexpr std::string_view MedalCytologist = "Cytologist";
    static constexpr std::string_view MedalProtistologist = "Protistologist";
    static constexpr std::string_view MedalBacteriologist = "Bacteriologist";
    static constexpr std::string_view MedalVirusologist = "Virusologist";
    static constexpr std::string_view MedalParasitologist = "Parasitologist";
    static constexpr std::string_view MedalEndlessLife = "Endless Life";
};

}  // namespace game
