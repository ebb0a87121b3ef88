#pragma once

#include <deque>
#include <string>

#include "platform/core/events.h"
#include "platform/core/run.h"
#include "platform/core/scheduler.h"

namespace game {

/// Takes the game's scores to the portal. The portal refuses a score while one of its dialogs
/// covers the game, and the game never asks again, so a level that ends in the moment the player
/// opens such a dialog (a pause or a sign-in from the top panel) would lose its score. The courier
/// holds a score back while the portal is modal and hands it over once the dialog has gone, one
/// score at a time and in the order the game sent them.
class ScoreCourier final : public platform::Object {
public:
    explicit ScoreCourier(platform::RunKey /*key*/) {}

    static ScoreCourier& getInstance() { return platform::perRun<ScoreCourier>(); }

    /// Sends the score at once, or as soon as no portal dialog covers the game.
    void send(std::string id, std::string name, int score, bool final);
    /// Hands over at once what waits and may go, before the game moves on from the level whose
    /// score it is: between two looks the player may already have closed the dialog and chosen.
    void deliverWaiting();

private:
    struct Parcel {
        std::string id;
        std::string name;
        int score = 0;
        bool final = false;
    };

    static bool portalIsBusy();
    static void deliver(const Parcel& parcel);

    std::deque<Parcel> waiting_;
    platform::Timer retry_;
};

}  // namespace game
