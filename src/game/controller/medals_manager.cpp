/*
 * Turns a won campaign level or a counted survival step into a request for a medal, which
 * awardMedal passes on to the game service or the portal.
 */
#include "game/controller/medals_manager.h"

#include "game/controller/levels_manager.h"
#include "game/controller/publisher_services.h"
#include "game/data/global.h"

namespace game {

namespace {

struct LevelMedal {
    std::string_view level;
    std::string_view medal;
};

constexpr LevelMedal kLevelMedals[] = {
    {Constants::level_1, Constants::MedalPupil},
    {Constants::level_3, Constants::MedalBiologist},
    {Constants::level_6, Constants::MedalCytologist},
    {Constants::level_9, Constants::MedalProtistologist},
    {Constants::level_12, Constants::MedalBacteriologist},
    {Constants::level_15, Constants::MedalVirusologist},
    {Constants::level_19, Constants::MedalParasitologist},
};

constexpr int kEndlessLifeSteps = 500;

}  // namespace

void MedalsManager::chekcAndShowMedals() const {
    if (model_.isSurvival()) {
        // Equality, so the request goes out with the counter at 500 and not at 499 or 501. A check
        // missed at that count is not made up for later.
        if (global().steps == kEndlessLifeSteps) {
            awardMedal(Constants::MedalEndlessLife);
        }
        return;
    }
    // The title is compared because levelNum can already stand one level ahead of the one just
    // won.
    const std::string& won = LevelsManager::getInstance().titleLevel();
    for (const auto& [level, medal] : kLevelMedals) {
        if (level == won) {
            awardMedal(medal);
        }
    }
    if (won == Constants::level_6) {
        askForRating();
    }
}

}  // namespace game
