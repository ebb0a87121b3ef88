#pragma once

#include <string>

namespace game {

/// The amounts that a score command carries.
struct ScoreValues {
    int score = 0;
    int money = 0;
    int steps = 0;
};

/// What a unit pays, when a merge makes it and when the poison kills it alike.
struct ScoreVO {
    std::string id;
    ScoreValues scoresForCross;
};

}  // namespace game
