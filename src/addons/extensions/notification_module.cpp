/*
 * Turns a notification code and a count into a localised device notification. The constructor
 * looks up the platform's notifier and, if there is one, hooks two listeners to it that do nothing
 * but log. A send then finds the code's row in a constant table, composes the texts from that
 * row's phrase numbers and posts them under the same code. The notifier is held weakly, so its
 * presence is tested again at each send.
 */
#include "addons/extensions/notification_module.h"

#include <algorithm>

#include <fmt/format.h>

#include "addons/addons_events.h"
#include "addons/addons_localisation.h"
#include "platform/core/log.h"
#include "platform/services/notifier.h"
#include "platform/services/services.h"

namespace addons {

using namespace platform;

namespace {

struct Kind {
    std::string_view code;
    int titlePhrase;
    int bodyPhrase;
};

// Each row ties a code to its title phrase and its body phrase, so the new-version code is titled
// by phrase 3 and explained by phrase 4. A further code needs a row here before it can be posted.
constexpr Kind kKinds[] = {
    {KelvarixGameFrameworkAddonsEvents::NOTIFICATION_NEW_GAMES, 1, 2},
    {KelvarixGameFrameworkAddonsEvents::NOTIFICATION_NEW_GAME_VERSION, 3, 4},
};

// The title phrase serves as ticker too. The count goes into the number field alone and is not
// worked into the body text.
LocalNotification compose(const Kind& kind, unsigned count) {
    const auto phrase = KelvarixGameFrameworkAddonsLocalisation::getTranslationById;
    return {.ticker = phrase(kind.titlePhrase),
            .title = phrase(kind.titlePhrase),
            .body = phrase(kind.bodyPhrase),
            .actionLabel = "Open",
            .alertPolicy = LocalNotification::AlertPolicy::Each,
            .cancelOnSelect = false,
            .hasAction = true,
            .icon = LocalNotification::Icon::Alert,
            .number = count,
            .ongoing = true,
            .playSound = true,
            .repeatUntilAcknowledged = true,
            .vibrate = true};
}

}  // namespace

KelvarixNotificationModule::KelvarixNotificationModule(RunKey /*key*/)
    : notifier_(service<Notifier>()) {
    if (!notifier_) {
        debugLog("Error INI Notification System. Exctension should be in PACKAGE");
        return;
    }
    notifier_->addEventListener(Notifier::ACTION, this, [](const Event& event) {
        debugLog("Notification action received. Type: " + event.value().toText());
    });
    notifier_->addEventListener(Notifier::STATUS, this,
                                [] { debugLog("Notification status event received!"); });
}

KelvarixNotificationModule& KelvarixNotificationModule::instance() {
    return perRun<KelvarixNotificationModule>();
}

unsigned KelvarixNotificationModule::sendNotification(std::string_view code, unsigned count) {
    debugLog(fmt::format("sendNotification {} {}", code, count));
    const auto* kind = std::ranges::find(kKinds, code, &Kind::code);
    // An unknown code ends the search at the table's end, which must not be dereferenced. Such a
    // call is still logged and still returns its count, so the result does not tell whether
    // anything was posted.
    if (notifier_ && kind != std::end(kKinds)) {
        notifier_->post(code, compose(*kind, count));
    }
    return count;
}

}  // namespace addons
