#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "portal_engine/modules/prototype_module.h"

namespace portal_engine {

class StructureAchivment;

/// Keeps the game's medals for the whole run. It sends each unlocked medal to the portal and shows
/// its toast, and after a sign-in sends those that the portal has not confirmed, such as a guest's.
/// It never ends, and has one request in flight at most.
class ModuleAchivments final : public PrototypeModule {
public:
    using Medal = std::shared_ptr<StructureAchivment>;
    using Medals = std::vector<Medal>;

    static constexpr std::string_view MODULE_NAME = "MODULE_ACHIVMENTS";

    ModuleAchivments();

    /// Fetches the list once the game's settings are in; with medals off the list is empty.
    void activate(const platform::List& arguments = {}) override;
    /// The list is final, which `EngineEvent::ACHIVMENT_LIST_ON_DATA` announces.
    bool achivment_initialized() const { return b_achivment_data_initialized_; }
    const Medals& getAchivments() const { return arr_achivments_; }
    /// The list for the game: records of "id", "name", "desc", "image", "point" and "unlocked", in
    /// English.
    platform::List getAchivmentsList() const;

    /// Unlocks a medal, once in a run. The call waits for the list, and for a request in flight.
    void takeAchivment(std::string_view id, std::string_view name, double value);
    /// Always answered by SAVE_ACHIVMENT_LIST_RESULT, also with medals off.
    void saveTakenAchivments();
    /// Marks the medals that the rows of a reply name as held.
    void updateTakenAchivments(const platform::List& rows);

private:
    struct Unlock {
        std::string id;
        double value;
    };

    void handlerCloseFormTopPrority() override {}
    void handlerStageResize() override;
    /// Has no dialog to close: its list is empty, as after a failed fetch, so that nothing waits
    /// for it.
    void endAtOnce() override;

    void handlerRemotingGetAchivments(const RemotingReply& reply);
    void handlerErrorRemotingGetAchivments();
    void handlerRemotingTakeAchivments(const RemotingReply& reply);
    void handlerErrorRemotingTakeAchivments();
    void handlerRemotingTakeAchivmentsAfterLogin(const RemotingReply& reply);
    void handlerErrorRemotingTakeAchivmentsAfterLogin();

    /// Starts the module once the game settings are in, which say whether medals are on.
    void begin();
    void iniAchivments(const platform::List& rows);
    void onSignIn();
    void unlock(const Unlock& call);
    void send(const Medals& medals, std::string_view command);
    static void announceSave(platform::Value value, platform::Value error);
    void endRequest();
    void serveWaiting();
    Medal findMedal(std::string_view id) const;

    Medals arr_achivments_;
    /// The calls that wait for the list, or for the request in flight.
    std::deque<Unlock> arr_buffer_;
    bool saveWaits_ = false;
    bool b_update_ = false;
    bool b_achivment_data_initialized_ = false;
};

}  // namespace portal_engine
