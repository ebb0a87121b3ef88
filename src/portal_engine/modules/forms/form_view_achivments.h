#pragma once

#include <memory>
#include <optional>
#include <string>

#include "portal_engine/gui/sign_in_prompt.h"
#include "portal_engine/modules/forms/paged_form.h"

namespace portal_engine {

class ScrollList;

/// The game's medals under three tabs: all, the player's own and the friends'. A page is the value
/// of `EngineEvent::VIEW_ACHIVMENT_LIST_ON_DATA`, its medals handles to `StructureAchivment`s.
class FormViewAchivments final : public PagedForm {
public:
    using PagedForm::PagedForm;

    void ini() override;
    void iniEvents() override;

private:
    void addTabs();
    void showPage(const platform::Value& page);
    void addRows(const platform::List& medals);
    void onTabChosen(const platform::Event& event);

    std::shared_ptr<RadioGroup> tabs_;
    std::shared_ptr<ScrollList> list_;
    std::optional<SignInPrompt> prompt_;
    std::string st_tab_id_;
};

}  // namespace portal_engine
