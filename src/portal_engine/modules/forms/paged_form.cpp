/*
 * Keeps a dialog veiled between the wish for a page and its arrival: `askForPage` lays the veil
 * and raises the bus event, and the listener from `listenForPages` lifts it before the page is
 * shown. `ini` needs the clip to exist, as it finds the veil there.
 */
#include "portal_engine/modules/forms/paged_form.h"

#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"

namespace portal_engine {

using namespace platform;

void PagedForm::ini() {
    veil_.emplace(sp_form->child<Sprite>("pere"));
    Form::ini();
}

void PagedForm::listenForPages(std::string_view type, std::function<void(const Value&)> show) {
    listen(EngineGlobal::engine(), type, [this, show = std::move(show)](const Event& event) {
        enabled(true);
        show(event.value());
    });
}

void PagedForm::askForPage(std::string_view type, Value choice) {
    // Laid first, so that a page that came during `raise` would not end up covered.
    enabled(false);
    EngineEvent::raise(type, std::move(choice));
}

void PagedForm::enabled(bool on) {
    if (on) {
        veil_->lift();
    } else {
        veil_->lay();
    }
}

Rect PagedForm::takePlaceholder(std::string_view childName) const {
    const auto placeholder = sp_form->child(childName);
    placeholder->visible = false;
    return placeholder->bounds(sp_form.get());
}

}  // namespace portal_engine
