#include "scenarios/monkey/score_watch.h"

#include <algorithm>
#include <array>
#include <utility>

#include "portal_api/classes/tavrolin_api_actions.h"
#include "portal_api/classes/tavrolin_api_internal_event.h"
#include "portal_engine/engine.h"

using namespace platform;

namespace support {
namespace {

using Actions = portal_api::TavrolinApiActions;
using Internal = portal_api::TavrolinApiInternalEvent;

/// The game service's names of the leader boards end in these.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kServiceBoards{{
    {".arcade", "Arcade Mode"},
    {".relax", "Relax Mode"},
}};

/// The real engine behind a front that notes what reaches it from the API client. What the engine
/// asks of itself, such as a request made again after its own sign-in, passes the front by.
class WatchedEngine final : public portal_api::PortalEngine {
public:
    explicit WatchedEngine(std::function<void(const List&)> note) : note_(std::move(note)) {
        addChild(engine_);
        for (const std::string_view type :
             {Internal::ENGINE_SEND_MESSAGE, Internal::ENGINE_MODAL_FORM}) {
            engine_->addEventListener(type, this, &WatchedEngine::passOn);
        }
    }

    Value action(const List& arguments) override {
        note_(arguments);
        return engine_->action(arguments);
    }

    bool modal() const override { return engine_->modal(); }

private:
    /// To the API client, which listens on the front.
    void passOn(const Event& event) {
        if (event.type() == Internal::ENGINE_SEND_MESSAGE) {
            dispatchEvent(Internal(event.type(), dynamic_cast<const Internal&>(event).message()));
        } else {
            dispatchEvent(Internal(event.type(), event.value()));
        }
    }

    std::function<void(const List&)> note_;
    std::shared_ptr<portal_engine::Engine> engine_ = std::make_shared<portal_engine::Engine>();
};

}  // namespace

void ScoreWatch::watch() {
    notes_->engines = 0;
    portal_api::engines().add(portal_api::EngineRegistry::kBuiltIn, [notes = notes_] {
        ++notes->engines;
        return std::make_shared<WatchedEngine>([notes](const List& arguments) {
            const std::string& name = arguments.empty() ? "" : arguments[0].text();
            if (!notes->own && arguments.size() > 2 &&
                (name == Actions::SUBMIT_SCORE || name == Actions::SUBMIT_TEMPORARY_SCORE)) {
                notes->boards.push_back(arguments[2].toText());
            }
        });
    });
}

std::vector<std::string> ScoreWatch::take(const List& nativeCalls) {
    std::vector<std::string> boards = std::exchange(notes_->boards, {});
    for (const Value& call : nativeCalls) {
        if (call["name"].text() != "gamecenter.reportScore") {
            continue;
        }
        const std::string& category = call["args"][0].text();
        for (const auto& [ending, board] : kServiceBoards) {
            if (category.ends_with(ending)) {
                boards.emplace_back(board);
            }
        }
    }
    return boards;
}

}  // namespace support
