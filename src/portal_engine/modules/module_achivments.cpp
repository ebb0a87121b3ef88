/*
 * Takes a game's medals from the fetch of the list to the confirmation of each unlock. The start
 * waits for the game settings; then a reply, an error and medals turned off all lead to
 * iniAchivments, which fills the list and opens the queue. Unlock calls enter arr_buffer_ and
 * leave it in order through serveWaiting, one request at a time: send raises b_update_, and
 * endRequest lowers it and serves what waits. A save after sign-in shares that flag and goes ahead
 * of queued unlocks. In the shared medal objects, showed marks an unlock made here and taken one
 * that the portal holds.
 */
#include "portal_engine/modules/module_achivments.h"

#include <algorithm>
#include <utility>

#include "platform/core/language.h"
#include "platform/display/runtime_stage.h"
#include "portal_engine/engine.h"
#include "portal_engine/engine_global.h"
#include "portal_engine/events/engine_event.h"
#include "portal_engine/modules/forms/form_achivments.h"
#include "portal_engine/modules/module_game_info.h"
#include "portal_engine/modules/structure/structure_achivment.h"
#include "portal_engine/remoting/gateways/game_gateway.h"

namespace portal_engine {

using namespace platform;

namespace {

constexpr std::string_view kToasts = ":form:achivments";
constexpr std::string_view kSendUnlocked = ":gateway:game:set:take_achivments";
constexpr std::string_view kSendAfterSignIn = ":gateway:game:set:take_achivments_after_login";

bool isHeld(const StructureAchivment& medal) {
    return medal.taken() == 1;
}

/// The medal's keys, unpacked; none when the portal sent nothing that unpacks.
std::optional<Value> keysOf(const StructureAchivment& medal) {
    return EngineGlobal::uncryptObj(medal.secure_key_obj().value_or(""));
}

/// What signs the taking of the medal. Keys without this medal's leave it absent, and the portal
/// then refuses the medal as it would any other it cannot check.
Value keyOf(const StructureAchivment& medal) {
    const Value keys = keysOf(medal).value_or(nullptr);
    return keys[EngineGlobal::getAchivmentKeyName(medal.id().value_or(""))];
}

}  // namespace

ModuleAchivments::ModuleAchivments()
    : PrototypeModule(MODULE_NAME, ModuleScript::builtIn("achivments")) {
    using Self = ModuleAchivments;
    addHandler("handlerRemotingGetAchivments", &Self::handlerRemotingGetAchivments);
    addHandler("handlerErrorRemotingGetAchivments", &Self::handlerErrorRemotingGetAchivments);
    addHandler("handlerRemotingTakeAchivments", &Self::handlerRemotingTakeAchivments);
    addHandler("handlerErrorRemotingTakeAchivments", &Self::handlerErrorRemotingTakeAchivments);
    addHandler("handlerRemotingTakeAchivmentsAfterLogin",
               &Self::handlerRemotingTakeAchivmentsAfterLogin);
    addHandler("handlerErrorRemotingTakeAchivmentsAfterLogin",
               &Self::handlerErrorRemotingTakeAchivmentsAfterLogin);
}

void ModuleAchivments::activate(const List& /*arguments*/) {
    EngineGlobal::module_game_info().whenLoaded({this, &ModuleAchivments::begin});
}

void ModuleAchivments::begin() {
    // Also with medals off, since the medal list waits for the save's result.
    EngineGlobal::engine().addEventListener(EngineEvent::USER_IS_LOGINED, this,
                                            &ModuleAchivments::onSignIn);
    if (EngineGlobal::module_game_info().achivments()) {
        PrototypeModule::activate();
    } else {
        iniAchivments({});
    }
}

void ModuleAchivments::endAtOnce() {
    iniAchivments({});
}

void ModuleAchivments::handlerStageResize() {
    // The container's origin goes to the bottom left corner: on a stage 600 high it stands at x 0,
    // y 600.
    sp_module->setPosition({0, EngineGlobal::stage().stageHeight()});
}

void ModuleAchivments::handlerRemotingGetAchivments(const RemotingReply& reply) {
    // A reply that is not ok gives an empty list, so it ends just as the error handler does.
    iniAchivments(reply.ok() ? reply.value[GameGateway::ACHIVMENTS].list() : List());
}

void ModuleAchivments::handlerErrorRemotingGetAchivments() {
    iniAchivments({});
}

// Rows whose id is neither text nor a number are left out, since findMedal could not match them.
// An empty list is a valid end: queued unlocks then find no medal and are dropped.
void ModuleAchivments::iniAchivments(const List& rows) {
    for (const auto& row : rows) {
        if (const Value& id = row[GameGateway::ACH_ID]; id.isText() || id.isNumber()) {
            arr_achivments_.push_back(std::make_shared<StructureAchivment>(row));
        }
    }
    variables.set("arr_achivments", List(arr_achivments_.begin(), arr_achivments_.end()));
    auto* toasts = getFormByID<FormAchivments>(kToasts);
    if (toasts && !arr_achivments_.empty()) {
        toasts->activateForm();
        toasts->takeAchivments(arr_achivments_);
    }
    // Set before the event, so that a listener which asks achivment_initialized gets true. The
    // queue is served last, when the listeners already know the list.
    b_achivment_data_initialized_ = true;
    EngineEvent::raise(EngineEvent::ACHIVMENT_LIST_ON_DATA);
    serveWaiting();
}

List ModuleAchivments::getAchivmentsList() const {
    List list;
    for (const auto& medal : arr_achivments_) {
        list.emplace_back(Record{
            {"id", medal->id()},
            {"name", medal->name()[LanguageCodes::ENG]},
            {"desc", medal->description()[LanguageCodes::ENG]},
            {"image", medal->image()},
            {"point", medal->point()},
            {"unlocked", medal->taken()},
        });
    }
    return list;
}

void ModuleAchivments::takeAchivment(std::string_view id, std::string_view /*name*/, double value) {
    // Even a call that could run at once goes through the queue, which keeps unlocks in the order
    // they were made.
    arr_buffer_.push_back({std::string(id), value});
    serveWaiting();
}

// A waiting save goes first; if it sends, b_update_ is up again and the loop does not start. The
// loop drops calls that unlock nothing and stops at the first that sends. With an unknown id, A
// and B queued, the first is dropped, A is sent, and B stays until endRequest.
void ModuleAchivments::serveWaiting() {
    if (saveWaits_) {
        saveTakenAchivments();
    }
    while (b_achivment_data_initialized_ && !b_update_ && !arr_buffer_.empty()) {
        // Taken off the queue before it runs, so that a nested serveWaiting cannot meet the same
        // call again.
        const Unlock call = std::move(arr_buffer_.front());
        arr_buffer_.pop_front();
        unlock(call);
    }
}

void ModuleAchivments::unlock(const Unlock& call) {
    const Medal medal = findMedal(call.id);
    // Drops an unknown id, a medal already held, one already unlocked in this run, and one whose
    // keys do not unpack and so could not be signed.
    if (!medal || isHeld(*medal) || medal->showed() == 1 || !keysOf(*medal)) {
        return;
    }
    // Marked before the request and not taken back if it fails. A repeated call is thus dropped,
    // while saveTakenAchivments still finds the medal as shown but not held. The value is stored
    // on the medal for that second sending.
    medal->setShowed(1);
    medal->setValue(call.value);
    send({medal}, kSendUnlocked);
    // The toast shows above whatever has come onto the stage since.
    EngineGlobal::stage().addChild(sp_module);
    if (auto* toasts = getFormByID<FormAchivments>(kToasts)) {
        toasts->takeAchivment(medal);
    }
}

// Builds two lists in step: the key at index 2 signs the entry at index 2, so neither may be
// filtered or sorted alone.
void ModuleAchivments::send(const Medals& medals, std::string_view command) {
    List entries;
    List keys;
    for (const auto& medal : medals) {
        entries.emplace_back(
            Record{{GameGateway::ACH_ID, medal->id()}, {GameGateway::ACH_VALUE, medal->value()}});
        keys.push_back(keyOf(*medal));
    }
    variables.set("arr_taken_achivments", std::move(entries));
    variables.set("arr_taken_achivments_keys", std::move(keys));
    // Raised before execute, so that a reply which came inside the call would still lower it
    // afterwards; the other order would leave the queue shut.
    b_update_ = true;
    execute(command);
}

void ModuleAchivments::handlerRemotingTakeAchivments(const RemotingReply& reply) {
    if (reply.ok()) {
        updateTakenAchivments(reply.value.list());
    }
    endRequest();
}

void ModuleAchivments::handlerErrorRemotingTakeAchivments() {
    endRequest();
}

void ModuleAchivments::endRequest() {
    b_update_ = false;
    serveWaiting();
}

void ModuleAchivments::updateTakenAchivments(const List& rows) {
    for (const auto& row : rows) {
        const Medal medal = findMedal(row[GameGateway::ACH_ID].toText());
        // The check on held medals keeps TAKE_ACHIVMENT to one event for a medal, even if a later
        // reply names it again. Ids that are not in the list are passed over.
        if (medal && !isHeld(*medal)) {
            medal->setTaken(1);
            EngineEvent::raise(EngineEvent::TAKE_ACHIVMENT, medal->id());
        }
    }
}

void ModuleAchivments::onSignIn() {
    // A frame later, so that a module which the same sign-in moves on is waiting for the result.
    EngineGlobal::enterFrameCall({this, &ModuleAchivments::saveTakenAchivments});
}

void ModuleAchivments::saveTakenAchivments() {
    // An unlock and a save are answered under the same name, so they must not overlap.
    saveWaits_ = b_update_;
    if (saveWaits_) {
        return;
    }
    Medals unconfirmed;
    std::ranges::copy_if(arr_achivments_, std::back_inserter(unconfirmed), [](const Medal& medal) {
        return !isHeld(*medal) && medal->showed() == 1;
    });
    // With nothing to send, the result is announced at once as an empty success, so that whoever
    // waits for it can go on.
    if (unconfirmed.empty()) {
        announceSave(List(), GameGateway::NO_ERROR);
    } else {
        send(unconfirmed, kSendAfterSignIn);
    }
}

void ModuleAchivments::handlerRemotingTakeAchivmentsAfterLogin(const RemotingReply& reply) {
    // An ok reply must carry a list; any other value counts as UNKNOWN_ERROR and changes no medal.
    const int code = reply.ok() && !reply.value.isList() ? GameGateway::UNKNOWN_ERROR : reply.code;
    if (code == GameGateway::NO_ERROR) {
        updateTakenAchivments(reply.value.list());
    }
    // Comes after the medals are updated, so listeners see the new state, and before endRequest,
    // so a save that a listener asks for is postponed instead of overlapping.
    announceSave(reply.value, code);
    endRequest();
}

void ModuleAchivments::handlerErrorRemotingTakeAchivmentsAfterLogin() {
    announceSave(nullptr, RemotingEngineEvent::ERROR);
    endRequest();
}

void ModuleAchivments::announceSave(Value value, Value error) {
    EngineEvent::raise(
        EngineEvent::SAVE_ACHIVMENT_LIST_RESULT,
        Record{{GameGateway::VALUE, std::move(value)}, {GameGateway::ERROR, std::move(error)}});
}

ModuleAchivments::Medal ModuleAchivments::findMedal(std::string_view id) const {
    // Compares ids as text and gives null when none matches, which callers must check.
    const auto found = std::ranges::find_if(arr_achivments_,
                                            [&](const Medal& medal) { return medal->id() == id; });
    return found == arr_achivments_.end() ? nullptr : *found;
}

}  // namespace portal_engine
