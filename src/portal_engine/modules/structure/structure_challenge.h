#pragma once

#include <memory>
#include <vector>

#include "portal_engine/modules/structure/structure_profile.h"

namespace portal_engine {

/// A contest between two players on one leader board.
class StructureChallenge final : public PrototypeStructure {
public:
    explicit StructureChallenge(const platform::Value& source = nullptr) { fromObject(source); }

    std::optional<std::string> challenge_id() const;
    void set_challenge_id(const std::optional<std::string>& id);
    std::optional<std::string> leaderboard_id() const;
    /// In the reply's order; empty unless the reply's whole list was well formed.
    std::vector<std::shared_ptr<StructureProfile>> players() const;
    /// What the challenger's game sent with the score; null when there is nothing to unpack.
    platform::Value score_data() const;

private:
    void ini(const platform::Value& source) override;
};

}  // namespace portal_engine
