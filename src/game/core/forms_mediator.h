#pragma once

#include "game/data/forms_proxy.h"

namespace game {

/// The screen registry: opens and closes screens by class, at most one of each class at a time.
class FormsMediator final : public platform::Mediator {
public:
    static constexpr std::string_view NAME = "FormsMediator";

    /// Registers the `FormsProxy`.
    FormsMediator();

    std::vector<std::string_view> listNotificationInterests() const override;
    void handleNotification(const platform::Notification& notification) override;

private:
    void createForm(FormClass formClass);
    void destroyForm(FormClass formClass);

    std::shared_ptr<FormsProxy> forms_ = std::make_shared<FormsProxy>();
};

}  // namespace game
