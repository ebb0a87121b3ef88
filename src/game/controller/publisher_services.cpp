/*
 * Sends scores, medals and the requests to show them to one of two services, chosen by isIOs at
 * each call. The iOS service knows boards and achievements by names built from the application
 * identifier, the portal by identifiers looked up under the plain name. Scores for the portal pass
 * through the courier, which may hold them back, while medals go straight out.
 */
#include "game/controller/publisher_services.h"

#include "addons/addons.h"
#include "addons/extensions/game_center_module.h"
#include "addons/extensions/rate_box_module.h"
#include "game/controller/score_courier.h"
#include "game/data/global.h"
#include "game/ui/assets.h"
#include "platform/core/strings.h"
#include "portal_api/tavrolin_api.h"

using namespace platform;
using namespace portal_api;

namespace game {

namespace {

using Addons = addons::KelvarixGameFrameworkAddons;

constexpr double kWholeAchievement = 100;

/// A name at the game service: the application identifier followed by `ending`.
std::string serviceName(std::string_view ending) {
    return Addons::instance().app_name().append(ending);
}

// A medal called "Two Words" becomes the application identifier followed by
// ".achievement.twowords". Only the first blank is removed, so a medal's name may hold one at
// most.
std::string achievementName(std::string_view medal) {
    std::string name = toLower(medal);
    if (const std::size_t blank = name.find(' '); blank != std::string::npos) {
        name.erase(blank, 1);
    }
    return serviceName(".achievement." + name);
}

}  // namespace

bool isIOs() {
    return Addons::isIOs();
}

bool isOnWeb() {
    return Addons::instance().os() == Addons::WEB;
}

void submitScore(const LeaderBoard& board, int score, ScoreKind kind) {
    if (isIOs()) {
        Addons::gamecenter().submitScoreToLeaderBoard(serviceName(board.suffix), score);
        return;
    }
    // The kind of score matters on this path only; the iOS branch above does not pass it on.
    scoreCourier().send(valueByName(Assets::getPortalIdentifiers("board"), board.name),
                        std::string(board.name), score, kind == ScoreKind::Final);
}

void awardMedal(std::string_view name) {
    if (isIOs()) {
        Addons::gamecenter().takeAchievement(achievementName(name), kWholeAchievement);
    } else {
        // Looked up by the name as it is written, whereas iOS derives its own from it, so renaming
        // a medal changes the key at both services.
        TavrolinApi::unlockMedal(valueByName(global().dicHash, name), name);
    }
}

void showTopScores() {
    if (isIOs()) {
        Addons::gamecenter().showLeaderBoard(serviceName(kCampaignBoard.suffix));
    } else {
        TavrolinApi::navigateTo(TavrolinApiLinks::TO_GAME_SCORE);
    }
}

void showMedals() {
    if (isIOs()) {
        Addons::gamecenter().showAchievements();
    } else {
        TavrolinApi::navigateTo(TavrolinApiLinks::TO_GAME_ACHIVMENTS);
    }
}

void askForRating() {
    Addons::ratebox().rate();
}

}  // namespace game
