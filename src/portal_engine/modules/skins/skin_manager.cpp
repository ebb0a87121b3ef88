/*
 * Serves skin requests from a queue, making one item at a time. `activate` obtains the skin list,
 * `takeIn` stores it and holds back until the site list is there, and `startServing` opens the
 * queue. `serveQueue` answers the requests at the front whose items are ready, then starts the
 * item for the next one; `onItemComplete` files that item in `ready_` and resumes the queue.
 * Finished items stay in `ready_`, so a later request for the same name makes nothing new.
 */
#include "portal_engine/modules/skins/skin_manager.h"

#include <utility>

#include "platform/core/device.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_depositary.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/module_site_list.h"
#include "portal_engine/modules/skins/skin_list.h"
#include "portal_engine/utils/fetch_document.h"

namespace portal_engine {

using namespace platform;

namespace {

SkinPlace currentPlace() {
    return {.siteName = EngineGlobal::site_name(),
            .partnerName = EngineGlobal::partner_name(),
            .partnerHost = EngineGlobal::partner_domain(),
            .isPortalSite = [](std::string_view name) {
                return EngineGlobal::module_site_list().isSite(name);
            }};
}

/// Never fails: a request left unanswered would hold up all behind it, and with them the start.
SkinItem::Description describeSkin(const Xml& skins, const std::string& name) {
    // The list in use is tried first, then the built-in one; the last resort is a description with
    // a name only, whose `hasLook` keeps its default of true.
    const SkinPlace place = currentPlace();
    if (auto listed = chooseSkin(skins, name, place)) {
        return *listed;
    }
    return chooseSkin(EngineDepositary::skins_xml(), name, place)
        .value_or(SkinItem::Description{.skin_name = name});
}

}  // namespace

void SkinManager::activate(const List& /*arguments*/) {
    SkinItem::events().addEventListener(SkinItemEvent::COMPLETE, this,
                                        &SkinManager::onItemComplete);
    if (device().isApplicationSandbox()) {
        takeIn(std::nullopt);
    } else {
        fetchDocument(EngineGlobal::xml_skins_url(), {this, &SkinManager::takeIn});
    }
}

void SkinManager::getSkin(std::string_view name, Callback<std::shared_ptr<SkinItem>> callback) {
    // Even a ready skin goes through the queue, which keeps the answers in the order of the
    // requests.
    queue_.push_back({std::string(name), std::move(callback)});
    serveQueue();
}

std::shared_ptr<SkinItem> SkinManager::getSkinFast(std::string_view name) const {
    const auto found = ready_.find(name);
    return found != ready_.end() ? found->second : nullptr;
}

std::shared_ptr<MovieClip> SkinManager::getElementFromSkin(std::string_view name,
                                                           std::string_view className) const {
    const auto item = getSkinFast(name);
    return item && item->skin() ? item->getElementByClassName(className) : nullptr;
}

void SkinManager::takeIn(const std::optional<Xml>& downloaded) {
    skins_ = downloaded ? *downloaded : EngineDepositary::skins_xml();
    if (EngineGlobal::module_site_list().loaded()) {
        startServing();
    } else {
        EngineGlobal::engine().addEventListener(EngineEvent::SITE_LIST_ON_DATA, this,
                                                &SkinManager::startServing);
    }
}

void SkinManager::startServing() {
    serving_ = true;
    serveQueue();
}

// For requests A, B, A the first A is made and answered, then B is made, and after B's answer the
// second A follows at once from `ready_`.
void SkinManager::serveQueue() {
    // A callback may ask for another skin, so the queue is looked at afresh after each one.
    while (!queue_.empty() && ready_.contains(queue_.front().name)) {
        // The request leaves the queue before its callback runs, since that callback can call
        // `getSkin` and so enter this method again.
        const Request request = std::move(queue_.front());
        queue_.pop_front();
        request.callback(getSkinFast(request.name));
    }
    // A callback above may already have started an item, so `beingMade_` is checked here, after
    // the loop.
    if (!queue_.empty() && serving_ && !beingMade_) {
        beingMade_ = std::make_shared<SkinItem>(describeSkin(skins_, queue_.front().name));
    }
}

void SkinManager::onItemComplete(const Event& event) {
    const std::string& name = event.value().text();
    if (beingMade_ && beingMade_->skin_name() == name) {
        // `beingMade_` must be null again before the queue resumes, or no further item would be
        // started.
        ready_.emplace(name, std::exchange(beingMade_, nullptr));
        serveQueue();
    }
}

}  // namespace portal_engine
