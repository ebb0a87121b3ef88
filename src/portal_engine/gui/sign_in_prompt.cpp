/*
 * Binds a panel's two texts and its button to phrases, then hides the panel.
 */
#include "portal_engine/gui/sign_in_prompt.h"

#include "portal_engine/gui/phrases.h"

namespace portal_engine {

using namespace platform;

// The container is moved into its member first, and the other members look up their children
// through that member, so it must stay declared first.
SignInPrompt::SignInPrompt(std::shared_ptr<Sprite> container, int titlePhrase)
    : container_(std::move(container)),
      title_(container_->child<TextField>("title"), titlePhrase),
      info_(container_->child<TextField>("info"), Phrase::kSignInToView),
      button_(std::make_shared<MultilanguageSimpleButton>(container_->child<MovieClip>("btn_login"),
                                                          Phrase::kSignIn)) {
    setVisible(false);
}

}  // namespace portal_engine
