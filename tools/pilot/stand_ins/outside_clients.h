#pragma once

namespace pilot {

/// How the stand-ins for the advertising networks and the outside portals behave; `perRun` has the
/// one in force. The game turns to them only where its options and settings name one.
struct OutsideBehaviour {
    /// How long an advertisement runs, and a portal takes to answer.
    double answerMs = 1000;
    /// False makes every request that can fail do so.
    bool works = true;
    /// False makes the networks skip their advertisement.
    bool hasAd = true;
};

/// Provides all of them. They record what reaches them as "native" effects, keys excepted.
void provideOutsideClients();

}  // namespace pilot
