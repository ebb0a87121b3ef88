#pragma once

#include <string_view>

#include "platform/core/events.h"
#include "portal_engine/modules/prototype_module.h"

namespace portal_engine {

/// Shows a leader board, and fetches it anew for each board and filter that the player picks and
/// after a sign-in. It offers each page to the dialog, and raises `EngineEvent::SCORE_LIST_ON_DATA`
/// with one that the dialog shows.
class ModuleViewScore final : public PrototypeModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_VIEW_SCORE";

    ModuleViewScore();

    /// Takes the board's identifier, and optionally a filter and the number of rows.
    void activate(const platform::List& arguments = {}) override;

private:
    void iniEvents() override;
    void clearEvents() override;

    void handlerGetScoreFirst(const RemotingReply& reply);
    void followShownPage(const platform::Event& event);
    void onFilterChosen(const platform::Event& event);
    void onBoardChosen(const platform::Event& event);
};

}  // namespace portal_engine
