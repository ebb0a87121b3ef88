#include <algorithm>
#include <cmath>

#include "platform/core/bitmap.h"
#include "portal_api/classes/tavrolin_api_actions.h"
#include "portal_api/tavrolin_api_constants.h"
#include "portal_engine/direct_actions.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_actions.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/module_external_api.h"
#include "portal_engine/modules/module_get_avatar.h"
#include "portal_engine/modules/module_login.h"
#include "portal_engine/modules/module_pause.h"
#include "portal_engine/modules/module_rate_level.h"
#include "portal_engine/modules/module_save_avatar.h"
#include "portal_engine/modules/module_send_gallery.h"
#include "portal_engine/modules/module_send_level.h"
#include "portal_engine/modules/module_send_set.h"
#include "portal_engine/modules/module_submit_score.h"
#include "portal_engine/modules/module_view_achivments.h"
#include "portal_engine/modules/module_view_score.h"
#include "portal_engine/picture_request.h"

namespace portal_engine {

using namespace platform;
using namespace portal_api;

namespace {

using Actions = TavrolinApiActions;

constexpr std::size_t kTemporaryArgument = 5;

}  // namespace

Value Engine::action(const List& arguments) {
    struct Request {
        std::string_view name;
        void (Engine::*serve)(const List&);
    };
    static constexpr Request kRequests[] = {
        {Actions::INI, &Engine::start},
        {Actions::SEND_SET, &Engine::sendSet},
        {Actions::SEND_LEVEL, &Engine::sendLevel},
        {Actions::SEND_GALLERY, &Engine::sendGallery},
        {Actions::SEND_AVATAR, &Engine::sendAvatar},
        {Actions::RATE_LEVEL, &Engine::rateLevel},
        {Actions::VIEW_SCORE, &Engine::viewScore},
        {Actions::VIEW_MEDALS, &Engine::viewMedals},
        {Actions::PAUSE, &Engine::pause},
        {Actions::SUBMIT_SCORE, &Engine::submitScore},
        {Actions::SUBMIT_TEMPORARY_SCORE, &Engine::submitTemporaryScore},
        {EngineActions::LOGIN, &Engine::signIn},
        {Actions::SAVE_IMAGE, &Engine::saveImage},
        {Actions::PRINT_IMAGE, &Engine::printImage},
    };

    const std::string_view name = argument(arguments, 0).text();
    if (auto answer = runDirectAction(arguments, tracker_)) {
        return *std::move(answer);
    }
    const auto* request = std::ranges::find(kRequests, name, &Request::name);
    if (request != std::end(kRequests)) {
        (this->*request->serve)(arguments);
    } else {
        sendError(TavrolinApiMessage::kErrorUnknownAction);
    }
    return {};
}

void Engine::sendSet(const List& arguments) {
    tracker_.trackApi(Actions::SEND_SET);
    openDialog(arguments, EngineGlobal::module_send_set(),
               {EngineGlobal::packPayload(argument(arguments, 1))});
}

void Engine::sendLevel(const List& arguments) {
    tracker_.trackApi(Actions::SEND_LEVEL);
    openDialog(
        arguments, EngineGlobal::module_send_level(),
        {EngineGlobal::packPayload(argument(arguments, 1)), argument(arguments, 2).as<Bitmap>()});
}

void Engine::sendGallery(const List& arguments) {
    tracker_.trackApi(Actions::SEND_GALLERY);
    const auto image = PictureRequest::read(argument(arguments, 1), argument(arguments, 2),
                                            argument(arguments, 3));
    // The gallery cuts a fraction of a pixel off, where saving rounds it.
    if (!image || std::min(image->width, image->height) < 1) {
        sendError(TavrolinApiMessage::kErrorBadArguments, Actions::SEND_GALLERY);
        return;
    }
    openDialog(arguments, EngineGlobal::module_send_gallery(),
               {image->picture, image->width, image->height});
}

void Engine::sendAvatar(const List& arguments) {
    tracker_.trackApi(Actions::SEND_AVATAR);
    const auto picture = argument(arguments, 2).as<Sprite>();
    if (!picture) {
        sendError(TavrolinApiMessage::kErrorBadArguments, EngineActions::SAVE_AVATAR);
        return;
    }
    openDialog(arguments, EngineGlobal::module_save_avatar(),
               {EngineGlobal::module_get_avatar().avatar_id(), picture,
                EngineGlobal::packPayload(argument(arguments, 1))},
               EngineActions::SAVE_AVATAR);
}

void Engine::rateLevel(const List& arguments) {
    tracker_.trackApi(Actions::RATE_LEVEL);
    openDialog(arguments, EngineGlobal::module_rate_level());
}

void Engine::viewScore(const List& arguments) {
    tracker_.trackApi(Actions::VIEW_SCORE);
    openDialog(arguments, EngineGlobal::module_view_score(),
               {argument(arguments, 1).toText(),
                EngineGlobal::getScoreFilter(argument(arguments, 2).text())});
}

void Engine::viewMedals(const List& arguments) {
    tracker_.trackApi(Actions::VIEW_MEDALS);
    openDialog(arguments, EngineGlobal::module_view_achivments());
}

void Engine::pause(const List& arguments) {
    tracker_.trackEvent(TavrolinApiTrackerActions::TRACKER_VIEW, Actions::PAUSE);
    openDialog(arguments, EngineGlobal::module_pause());
}

void Engine::submitScore(const List& arguments) {
    tracker_.trackApi(Actions::SUBMIT_SCORE);
    if (refusedAsModal()) {
        return;
    }
    const std::string boardId = argument(arguments, 1).toText();
    const std::string boardName = argument(arguments, 2).toText();
    const double given = argument(arguments, 3).toNumber();
    const double score = std::isnan(given) ? 0 : given;
    const Value& data = argument(arguments, 4);
    const Value packed = data.isNone() ? Value(nullptr) : Value(EngineGlobal::packPayload(data));
    const bool temporary = argument(arguments, kTemporaryArgument).toFlag();

    scoreOutsideHold_ = temporary;
    if (!temporary) {
        iniScreenParams();
    }
    EngineGlobal::module_submit_score().activate({boardId, boardName, score, packed, temporary});
    EngineGlobal::module_external_api().submit_score(boardId, boardName, score, temporary);
    remember(arguments);
}

void Engine::submitTemporaryScore(const List& arguments) {
    List submission = arguments;
    // Lengthened when the flag's place is missing, never shortened.
    submission.resize(std::max(submission.size(), kTemporaryArgument + 1));
    submission.front() = Actions::SUBMIT_SCORE;
    submission[kTemporaryArgument] = true;
    submitScore(submission);
}

void Engine::signIn(const List& /*arguments*/) {
    tracker_.trackApi(EngineActions::LOGIN);
    if (refusedAsModal()) {
        return;
    }
    ownSignIn_ = true;
    iniScreenParams();
    EngineEvent::raise(EngineEvent::ALL_MODULE_LET_STOP);
    EngineGlobal::module_login().activate();
}

void Engine::saveImage(const List& arguments) {
    tracker_.trackApi(Actions::SAVE_IMAGE);
    const auto image = PictureRequest::read(argument(arguments, 1), argument(arguments, 2),
                                            argument(arguments, 3), argument(arguments, 4));
    if (!image) {
        sendError(TavrolinApiMessage::kErrorBadArguments, Actions::SAVE_IMAGE);
    } else if (const auto failure = image->save()) {
        sendError(TavrolinApiMessage::kErrorSaveFailed, *failure);
    }
}

void Engine::printImage(const List& arguments) {
    tracker_.trackApi(Actions::PRINT_IMAGE);
    const auto image = PictureRequest::read(argument(arguments, 1), argument(arguments, 2),
                                            argument(arguments, 3));
    if (image) {
        image->print();
    } else {
        sendError(TavrolinApiMessage::kErrorBadArguments, Actions::PRINT_IMAGE);
    }
}

void Engine::openDialog(const List& request, IModule& module, const List& moduleArguments,
                        Value refusalValue) {
    if (refusedAsModal(std::move(refusalValue))) {
        return;
    }
    iniScreenParams();
    module.activate(moduleArguments);
    remember(request);
}

bool Engine::refusedAsModal(Value refusalValue) {
    if (!modal_) {
        return false;
    }
    sendError(TavrolinApiMessage::kErrorFormOpen, std::move(refusalValue));
    return true;
}

void Engine::remember(const List& request) {
    // The end of an open dialog would forget the request before anything could run it again.
    lastArguments_ = modal_ ? std::nullopt : std::optional(request);
}

}  // namespace portal_engine
