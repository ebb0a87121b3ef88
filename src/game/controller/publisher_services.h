#pragma once

#include <string_view>

namespace game {

// Scores and medals go to the platform's game service on iOS, and to the portal everywhere else.
// The game waits for no answer from either.

/// A leader board, by its name on the portal and its ending at the game service.
struct LeaderBoard {
    std::string_view name;
    std::string_view suffix;
};

inline constexpr LeaderBoard kCampaignBoard{"Arcade Mode", ".arcade"};
inline constexpr LeaderBoard kSurvivalBoard{"Relax Mode", ".relax"};

/// The portal shows its dialogs for a final score only.
enum class ScoreKind { Temporary, Final };

bool isIOs();
bool isOnWeb();

void submitScore(const LeaderBoard& board, int score, ScoreKind kind);
void awardMedal(std::string_view name);
void showTopScores();
void showMedals();
/// The prompt shows only when the platform finds it due.
void askForRating();

}  // namespace game
