#pragma once

#include "portal_engine/modules/shared_content_loader.h"
#include "portal_engine/modules/structure/structure_challenge.h"

namespace portal_engine {

/// Loads the score challenge that the launch parameter "challenge" names.
class ModuleGetChallenge final : public SharedContentLoader {
public:
    ModuleGetChallenge();

    bool challenge_initialized() const { return finished(); }
    /// Null until the lookup has ended; then a record, without an identifier when there is none.
    const std::shared_ptr<StructureChallenge>& challenge() const { return challenge_; }
    /// The identifier of a challenge that has not been settled yet.
    std::optional<std::string> pendingId() const;

    /// Ends the lookup. The loader calls it itself.
    void challengeIntiaized() { finish(challenge_); }

private:
    void takeIn(const platform::Value& content) override;

    std::shared_ptr<StructureChallenge> challenge_;
};

}  // namespace portal_engine
