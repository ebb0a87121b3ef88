/*
 * Asks for a store rating through the platform's rating prompt. The prompt is set up once by the
 * initialisation, which keeps a weak reference to it only when the device supports it; the later
 * request relies on that reference alone. The player's choice comes back through listeners that
 * all end in one method, which logs the outcome and raises a single event.
 */
#include "addons/extensions/rate_box_module.h"

#include <fmt/format.h>

#include "addons/addons.h"
#include "addons/addons_localisation.h"
#include "platform/core/log.h"
#include "platform/services/rating_prompt.h"
#include "platform/services/services.h"

namespace addons {

using namespace platform;

namespace {

RatingPrompt::Texts promptTexts() {
    const auto phrase = KelvarixGameFrameworkAddonsLocalisation::getTranslationByWordId;
    return {.title = phrase("ratebox-title"),
            .message = phrase("ratebox-message"),
            .rateNow = phrase("ratebox-rate-now"),
            .notNow = phrase("ratebox-not-now"),
            .never = phrase("ratebox-dont-ask-again")};
}

// The Apple id is handed over on every system but Android.
std::string storeId() {
    const auto& framework = KelvarixGameFrameworkAddons::instance();
    return framework.os() == KelvarixGameFrameworkAddons::ANDROID ? "" : framework.apple_id();
}

}  // namespace

KelvarixRateBoxModule& KelvarixRateBoxModule::instance() {
    return perRun<KelvarixRateBoxModule>();
}

void KelvarixRateBoxModule::ini() {
    auto* prompt = service<RatingPrompt>();
    if (!prompt || !prompt->isSupported()) {
        debugLog("RateBox::Error INI RateBox System. Exctension should be in PACKAGE");
        return;
    }
    // Stored only after the support check, so a set reference also means a supported prompt. It
    // has to be set before the subscription, which uses it without a test.
    prompt_ = prompt;
    prompt->create(storeId(), promptTexts(), {});
    // With the automatic prompt off, it is left to rate() to bring the prompt up.
    prompt->setAutoPrompt(false);
    prompt->recordLaunch();
    subscribe();
}

void KelvarixRateBoxModule::subscribe() {
    prompt_->addEventListener(RatingPrompt::RATE_SELECTED, this, [this] { finish("rated"); });
    prompt_->addEventListener(RatingPrompt::LATER_SELECTED, this, [this] { finish("canceled"); });
    prompt_->addEventListener(RatingPrompt::NEVER_SELECTED, this,
                              [this] { finish("will never rate"); });
    prompt_->addEventListener(RatingPrompt::DISPLAYED, this,
                              [] { debugLog("RateBox: displayed"); });
}

void KelvarixRateBoxModule::rate() {
    debugLog("RateBox: rate");
    if (!prompt_) {
        finish("canceled");
        return;
    }
    const bool conditionsMet = prompt_->conditionsMet();
    const bool rated = prompt_->isVersionRated();
    debugLog(fmt::format("RateBox: conditions met {}, version rated {}", conditionsMet, rated));
    // Both answers are needed: with the conditions met but this version already rated, the call
    // ends after the log line.
    if (conditionsMet && !rated) {
        // The texts are looked up anew here, so they are what the localisation gives at this
        // moment and not what it gave during ini().
        prompt_->show(promptTexts());
    }
}

// The outcome reaches the log only. The event is the same for a rating, a delay and a refusal, so
// its listeners cannot tell them apart.
void KelvarixRateBoxModule::finish(std::string_view outcome) {
    debugLog(fmt::format("RateBox: {}", outcome));
    dispatchEvent(KelvarixGameFrameworkAddonsEvents::RATEBOX_RATED);
}

}  // namespace addons
