/*
 * Stands between a script and the game in both directions: call() looks up the answers the script
 * has set, and callBack() runs what the game has registered by name.
 */
#include "pilot/stand_ins/scripted_page.h"

#include "pilot/effects.h"
#include "platform/core/device.h"

using namespace platform;

namespace pilot {

void ScriptedPage::setAnswer(std::string_view function, Value answer) {
    answers_.set(function, std::move(answer));
}

bool ScriptedPage::callBack(const std::string& name, const List& arguments) {
    const auto found = callbacks_.find(name);
    // A name registered with an empty callback counts as not offered.
    if (found == callbacks_.end() || !found->second) {
        return false;
    }
    found->second(arguments);
    return true;
}

std::optional<Value> ScriptedPage::call(std::string_view function, const List& arguments) {
    recordCall("page", function, arguments);
    if (!answers_.contains(function)) {
        return std::nullopt;
    }
    return answers_[function];
}

void ScriptedPage::addCallback(std::string_view name, Callback<const List&> callback) {
    // Registering a name again replaces its earlier callback.
    callbacks_[std::string(name)] = std::move(callback);
}

std::string ScriptedPage::address() const {
    return device().url;
}

}  // namespace pilot
