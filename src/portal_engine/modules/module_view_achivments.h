#pragma once

#include <string_view>

#include "platform/core/events.h"
#include "portal_engine/modules/prototype_module.h"

namespace portal_engine {

/// Shows the medal list. It signs the player in first and lets the medals won as a guest reach the
/// portal, so that the list has them. The tab that the player chose last is kept for the run.
class ModuleViewAchivments final : public PrototypeModule {
public:
    static constexpr std::string_view MODULE_NAME = "MODULE_VIEW_ACHIVMENTS";

    ModuleViewAchivments();

private:
    void iniEvents() override;
    void clearEvents() override;

    void saveTakedAchivments();
    void saveAgain();
    void onSaved(const platform::Event& event);
    void onTabChosen(const platform::Event& event);
    void requestList();
    void handlerRemotingGetAchivments(const RemotingReply& reply);
    void showList(const platform::List& rows, platform::Value tab);

    bool sessionRefused_ = false;
};

}  // namespace portal_engine
