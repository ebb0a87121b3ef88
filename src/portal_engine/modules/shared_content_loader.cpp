/*
 * Runs one lookup: `startAction` reads the id from the launch parameter, waits for the site list
 * and calls the gateway method that the kind names. A reply or an error comes back through
 * `onAnswer`, which passes the value or null to the subclass's `takeIn`. That must end in
 * `finish`, which drops the gateway listeners and raises the finish event.
 */
#include "portal_engine/modules/shared_content_loader.h"

#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/module_site_list.h"
#include "portal_engine/modules/when_ready.h"
#include "portal_engine/remoting/gateways/game_gateway.h"
#include "portal_engine/remoting/remoting_reply.h"

namespace portal_engine {

using namespace platform;

SharedContentLoader::SharedContentLoader(const Kind& kind)
    : kind_(kind), gateway_(std::make_shared<GameGateway>()) {}

void SharedContentLoader::iniEvents() {
    gateway_->addEventListener(kind_.replyName, this, &SharedContentLoader::onAnswer);
    gateway_->addEventListener(RemotingEngineEvent::ERROR, this, &SharedContentLoader::onAnswer);
}

void SharedContentLoader::clearEvents() {
    gateway_->removeEventListeners(this);
}

void SharedContentLoader::startAction() {
    const std::string id = EngineGlobal::launch_vars()[kind_.launchParameter].toTextOr();
    if (id.empty()) {
        takeIn(nullptr);
        return;
    }
    // Set only for a non-empty parameter, so an empty `id_` means that nothing was asked for.
    id_ = id;
    // The request names the portal site, which only the site list can tell.
    whenReady(EngineGlobal::module_site_list().loaded(), EngineEvent::SITE_LIST_ON_DATA,
              {this, [this, id] { (*gateway_.*kind_.call)(id); }});
}

void SharedContentLoader::onAnswer(const Event& event) {
    EngineEvent::raise(EngineEvent::ENGINE_REQUEST_STOP);
    const RemotingReply reply(event.value());
    takeIn(reply.ok() ? reply.value : nullptr);
}

void SharedContentLoader::finish(Value result) {
    // Set before the event goes out, so a listener that checks `finished()` already finds it true.
    finished_ = true;
    clearEvents();
    EngineEvent::raise(kind_.finishEvent, std::move(result));
}

}  // namespace portal_engine
