#pragma once

#include <deque>
#include <string>

#include "platform/core/events.h"
#include "platform/core/run.h"

namespace game {

/// Takes the game's scores to the portal. The portal refuses a score while one of its dialogs
/// covers the game, and the game never asks again, so a level that ends in the moment the player
/// opens such a dialog (a pause or a sign-in from the top panel) would lose its score. The courier
/// holds a score back while the portal is modal and hands it over as soon as the event loop turns
/// after the engine has announced that the dialog has gone, one score at a time and in the order
/// the game sent them. The cover lifts with that announcement, and no tap on what it uncovers is
/// over sooner, so the score is out before the game can move on from its level.
class ScoreCourier final : public platform::Object {
public:
    explicit ScoreCourier(platform::RunKey /*key*/) {}

    /// Sends the score at once, or as soon as no portal dialog covers the game.
    void send(std::string id, std::string name, int score, bool final);

private:
    struct Parcel {
        std::string id;
        std::string name;
        int score = 0;
        bool final = false;
    };

    static bool portalIsModal();
    static void deliver(const Parcel& parcel);
    /// Hands over what waits, until the portal is modal again; then listens for its next change.
    void deliverWaiting();
    void onModalChange(const platform::Event& event);

    std::deque<Parcel> waiting_;
};

/// The run's courier.
ScoreCourier& scoreCourier();

}  // namespace game
