#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "portal_engine/gui/radio_group.h"
#include "portal_engine/gui/veil.h"
#include "portal_engine/modules/forms/form.h"

namespace portal_engine {

/// The base of the dialogs that show one page of a list of the portal's, chosen by tabs. A page
/// comes as an event of the bus that the dialog listens for (`listenForPages`), also while it is
/// hidden, or as its module hands it over; the wish for another goes back as an event of the bus,
/// and the veil "pere" covers the dialog until it is answered.
class PagedForm : public Form {
public:
    /// A guest has asked to sign in.
    static constexpr std::string_view ON_CLICK_LOGIN = "on_click_login";

    using Form::Form;

    void ini() override;

protected:
    /// The tabs that choose among lists, as against those that filter one.
    static constexpr RadioGroup::Layout kMainTabs{
        .spacing = 5, .alignment = RadioGroup::ALIGN_RIGHT, .textMargin = 10};
    static constexpr std::string_view kMainTabClass = "RadioButtonLeaderBoard";

    /// Hands each value of that bus event to `show` as a page, with the veil lifted.
    void listenForPages(std::string_view type, std::function<void(const platform::Value&)> show);
    /// Lays the veil and raises that bus event.
    void askForPage(std::string_view type, platform::Value choice);

    /// Hides a child that only marks a place in the skin, and answers that place.
    platform::Rect takePlaceholder(std::string_view childName) const;
    /// Lifts the veil, or lays it.
    void enabled(bool on);

private:
    std::optional<Veil> veil_;
};

}  // namespace portal_engine
