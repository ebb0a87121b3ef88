#pragma once

#include <optional>
#include <string_view>

#include "platform/display/runtime_stage.h"
#include "portal_api/classes/portal_engine.h"
#include "portal_api/classes/tavrolin_api_message.h"
#include "portal_engine/engine_tracker.h"

namespace portal_engine {

class IModule;

/// The portal engine's root object: the one entry for actions, the bus on which modules and dialogs
/// talk, and the holder of the modal state, in which a dialog covers the game.
///
/// A dialog action enters that state and starts a module; the module's close value leaves it and
/// becomes a message to the game. Both can happen inside one call of `action`.
class Engine final : public portal_api::PortalEngine {
public:
    /// Becomes `EngineGlobal::engine`, and the first listener of the events that it handles.
    Engine();

    /// Only queries and links have an answer. A refusal is a message with an error number.
    platform::Value action(const platform::List& arguments) override;

    bool modal() const override { return modal_; }
    /// The program runs as an installed application.
    static bool isAppRuntime();
    /// A sink for progress notes, to set a breakpoint on.
    static void handlerTrace(std::string_view /*text*/) {}

private:
    using List = platform::List;

    /// How the stage was set when the modal state began.
    struct ScreenParams {
        platform::StageAlign align = platform::StageAlign::TopLeft;
        platform::ScaleMode scaleMode = platform::ScaleMode::NoScale;
        platform::DisplayState displayState = platform::DisplayState::Normal;
    };

    // The start and the modal state: engine.cpp.
    void start(const List& arguments);
    bool takeStartArguments(const List& arguments);
    void iniScreenParams(bool showIndicator = false);
    void restoreScreenParams();

    // The actions that can be refused: engine_requests.cpp.
    void sendSet(const List& arguments);
    void sendLevel(const List& arguments);
    void sendGallery(const List& arguments);
    void sendAvatar(const List& arguments);
    void rateLevel(const List& arguments);
    void viewScore(const List& arguments);
    void viewMedals(const List& arguments);
    void pause(const List& arguments);
    void submitScore(const List& arguments);
    void submitTemporaryScore(const List& arguments);
    void signIn(const List& arguments);
    void saveImage(const List& arguments);
    void printImage(const List& arguments);
    void openDialog(const List& request, IModule& module, const List& moduleArguments = {},
                    platform::Value refusalValue = nullptr);
    /// Sends the refusal when a dialog is open.
    bool refusedAsModal(platform::Value refusalValue = nullptr);
    void remember(const List& request);

    // What the bus tells the game: engine_messages.cpp.
    void iniEvents();
    void handlerOnEngineEvent(const platform::Event& event);
    void onFormClose(std::string_view closeValue);
    /// Whether the close value ends a flow that never entered the modal state, and so leaves that
    /// state alone. Asking forgets the flow.
    bool endsFlowOutsideHold(std::string_view closeValue);
    void endOwnSignIn();
    void handlerUserIsLogined(const platform::Event& event);
    void handlerUserIsLogouted();
    void sendMessage(std::string_view event, platform::Value value = nullptr,
                     int errorId = portal_api::TavrolinApiMessage::kNoError);
    void sendError(int errorId, platform::Value value = nullptr);

    EngineTracker tracker_;
    bool modal_ = false;
    ScreenParams savedScreen_;
    /// The open sign-in dialog was asked of the engine itself, not by another dialog's module.
    bool ownSignIn_ = false;
    /// The last request that ended without a dialog; it is run again after such a sign-in.
    std::optional<List> lastArguments_;
    /// The score submission under way is a temporary one, which never entered the modal state, so
    /// its close value must not end the hold of a dialog that opened meanwhile.
    bool scoreOutsideHold_ = false;
};

}  // namespace portal_engine
