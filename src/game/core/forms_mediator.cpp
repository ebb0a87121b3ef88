/*
 * Turns the create and destroy notifications into screens being added to and removed from the
 * game's container. The open screens are kept by class key in the proxy's dictionary, which
 * decides whether a request does anything: a class already there is not created again, and one
 * that is not there is not destroyed.
 */
#include "game/core/forms_mediator.h"

#include "game/data/constants.h"
#include "game/data/global.h"
#include "game/ui/main_menu.h"
#include "game/utils/game_utils.h"
#include "game/view/game_form.h"
#include "game/view/help_form.h"
#include "game/view/level_fail_form.h"
#include "game/view/level_result_form.h"
#include "game/view/settings_form.h"
#include "game/view/shop/shop.h"
#include "game/view/victory_form.h"

using namespace platform;

namespace game {

namespace {

struct FormMaker {
    FormClass formClass;
    std::shared_ptr<Form> (*make)();
};

template <class T>
std::shared_ptr<Form> make() {
    return std::make_shared<T>();
}

// A screen class needs a row here to open. For one without a row `makeForm` gives null, and the
// request is dropped silently.
constexpr FormMaker kMakers[] = {
    {Forms::MainMenu, make<MainMenu>},           {Forms::GameForm, make<GameForm>},
    {Forms::HelpForm, make<HelpForm>},           {Forms::Shop, make<Shop>},
    {Forms::SettingsForm, make<SettingsForm>},   {Forms::LevelResultForm, make<LevelResultForm>},
    {Forms::LevelFailForm, make<LevelFailForm>}, {Forms::VictoryForm, make<VictoryForm>},
};

std::shared_ptr<Form> makeForm(FormClass formClass) {
    for (const FormMaker& maker : kMakers) {
        if (maker.formClass.key == formClass.key) {
            return maker.make();
        }
    }
    return nullptr;
}

}  // namespace

FormsMediator::FormsMediator() {
    // The mediator and the facade share this one proxy, so whoever looks it up there sees the same
    // open screens.
    facade().registerProxy(FormsProxy::NAME, forms_);
}

std::vector<std::string_view> FormsMediator::listNotificationInterests() const {
    return {Constants::CREATE_FORM, Constants::DESTROY_FORM};
}

void FormsMediator::handleNotification(const Notification& notification) {
    if (notification.name == Constants::CREATE_FORM) {
        // Only two names are listed as interests, so the other branch can take the rest as destroy
        // requests. A third interest would need its own test here.
        createForm(notification.bodyAs<FormClass>());
    } else {
        destroyForm(notification.bodyAs<FormClass>());
    }
}

void FormsMediator::createForm(FormClass formClass) {
    // The container is made by `GameArea::init`, and requests before that are lost, not kept for
    // later.
    if (forms_->dicForms.contains(formClass.key) || !global().container) {
        return;
    }
    if (const auto form = makeForm(formClass)) {
        form->name = formClass.key;
        // Entered first: the screen builds itself while it is added, and is looked up meanwhile.
        forms_->dicForms.emplace(formClass.key, form);
        global().container->addChild(form);
        GameUtils::bringToFront(*form);
    }
}

void FormsMediator::destroyForm(FormClass formClass) {
    if (const auto form = valueByName(forms_->dicForms, formClass.key)) {
        // The entry goes last, so the screen can still be found while it is destroyed, and a
        // create request for its class made meanwhile is ignored.
        form->destroy();
        forms_->dicForms.erase(std::string(formClass.key));
    }
}

}  // namespace game
