/*
 * Checks the medals module against a test portal: loading the list, sending what was won, and
 * saving a guest's medals after the sign-in. Unlocks go in by id, and results come back as portal
 * calls, as events heard and as the error of each save. The list must be in before an unlock is
 * sent, so most tests activate the module, wait for the list and then unlock. Planted failures
 * show that the module carries on.
 */
#include "portal_engine/modules/module_achivments.h"

#include "platform/codec/digest.h"
#include "platform/codec/packed_object.h"
#include "portal_engine/modules/runtime_fixture.h"

namespace portal_engine {
namespace {

using namespace platform;
using dev_portal::Failure;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

class Medals : public RuntimeFixture {
protected:
    // The module is activated before the settings are loaded, so it has to wait for them. The
    // listeners come last: a save answered earlier would not be recorded.
    void activate(const std::string& params = "") {
        serveSkins();
        medals().activate();
        loadSettings(params);
        listenFor({EngineEvent::TAKE_ACHIVMENT});
        // Keeps the error of each answer in order, 0 meaning success. The list is never emptied,
        // so later checks see earlier saves too.
        engine->addEventListener(
            EngineEvent::SAVE_ACHIVMENT_LIST_RESULT, &*run,
            [this](const Event& saved) { saves.push_back(saved.value()["error"]); });
    }

    void awaitList() {
        waitUntil([] { return medals().achivment_initialized(); });
    }

    /// As a player who holds no medal yet.
    void signIn() {
        // The session is one the portal really opened, so it can answer the requests that follow.
        // The empty profile keeps the module from learning of medals already held.
        EngineEvent::raise(
            EngineEvent::USER_IS_LOGINED,
            Record{{"user_session_id", portal.openSession("Sam")}, {"user_profile", Record()}});
    }

    // Ids are a digest of a prefix and the name: "Pupil" becomes the MD5 of
    // "ostrevane.medal.Pupil". They must match those in the list, or an unlock counts as unknown.
    static std::string idOf(std::string_view name) {
        return md5HexOfText("ostrevane.medal." + std::string(name));
    }

    static void unlock(std::initializer_list<std::string_view> names) {
        for (const auto name : names) {
            medals().takeAchivment(idOf(name), name, 0);
        }
    }

    // Gives an empty text when the id is not in the module's list.
    static std::string nameOf(const Value& id) {
        for (const Value& medal : medals().getAchivmentsList()) {
            if (medal["id"] == id) {
                return medal["name"].text();
            }
        }
        return {};
    }

    /// The medals of each request so far, once all is quiet.
    std::vector<std::string> requests() {
        // Waits before reading, so requests sent one after another have time to finish. Some tests
        // call this for the wait alone. The result covers the calls from the start of the run, and
        // a request with two medals reads "Pupil,Biologist".
        host.wait(500);
        std::vector<std::string> sent;
        for (const auto& call : portal.calls("takeAchivments")) {
            List names;
            for (const Value& medal : call.named["medals"].list()) {
                names.emplace_back(nameOf(medal["id"]));
            }
            sent.push_back(Value(names).toText());
        }
        return sent;
    }

    static ModuleAchivments& medals() { return EngineGlobal::module_achivments(); }

    List saves;
};

TEST_F(Medals, EarlyUnlocksWaitForTheListAndGoOneAtATime) {
    signIn();
    activate();
    // Four unlocks come before the list does. The unknown name and the repeated one are dropped,
    // which leaves two requests with one medal each.
    unlock({"Pupil", "Unknown", "Pupil", "Biologist"});
    awaitList();

    EXPECT_THAT(requests(), ElementsAre("Pupil", "Biologist"));
    EXPECT_THAT(takeHeard(), ElementsAre(EndsWith(idOf("Pupil")), EndsWith(idOf("Biologist"))));
    const Value first = medals().getAchivmentsList().at(0);
    EXPECT_EQ(first["desc"], Value("Win level 1"));
    EXPECT_EQ(first["unlocked"], Value(1));
}

TEST_F(Medals, EveryPictureIsAskedForWhenTheListComesAndNoneAgainWhenAMedalIsWon) {
    const auto pictureRequests = [this] {
        std::vector<std::string> pictures;
        std::ranges::copy_if(
            portal.requests(), std::back_inserter(pictures),
            [](const std::string& path) { return path.starts_with("/pictures/"); });
        return pictures;
    };
    activate();
    awaitList();
    host.wait(500);
    const auto listed = medals().getAchivmentsList().size();
    EXPECT_THAT(pictureRequests(), SizeIs(listed));

    // The wait comes before the first count so that later downloads are not mistaken for a reload.
    // After the win the total must be unchanged.
    unlock({"Pupil"});
    host.wait(500);
    EXPECT_THAT(pictureRequests(), SizeIs(listed));
}

TEST_F(Medals, AGuestsMedalsGoTogetherAfterTheSignIn) {
    activate();
    awaitList();
    unlock({"Biologist", "Pupil", "Biologist"});
    // A guest's unlocks are sent as well, once per medal, but the portal's refusal means that no
    // medal is announced.
    EXPECT_THAT(requests(), SizeIs(2));
    EXPECT_THAT(takeHeard(), IsEmpty());

    signIn();
    // The sign-in sends both medals in one request, Pupil first although Biologist was won first.
    EXPECT_THAT(requests(), ElementsAre("Biologist", "Pupil", "Pupil,Biologist"));
    EXPECT_THAT(takeHeard(), SizeIs(2));
    signIn();
    // Nothing is left to save at the second sign-in, so no request goes out. The save is still
    // answered, which gives the second 0 below.
    EXPECT_THAT(requests(), SizeIs(3));
    EXPECT_THAT(saves, ElementsAre(0, 0));
}

TEST_F(Medals, AnUnlockAndASaveWaitForEachOther) {
    activate();
    awaitList();
    unlock({"Pupil"});
    signIn();
    // The guest's request is still under way here, and the sign-in has already asked for a save.
    // Both save calls together must give one request, with the new unlock waiting behind it.
    medals().saveTakenAchivments();
    unlock({"Biologist"});

    EXPECT_THAT(requests(), ElementsAre("Pupil", "Pupil", "Biologist"));
    EXPECT_THAT(saves, Each(0)) << "the guest's refusal is not the save's answer";
    EXPECT_THAT(takeHeard(), SizeIs(2));
}

TEST_F(Medals, StopAllLeavesThemRunning) {
    signIn();
    activate();
    awaitList();
    unlock({"Pupil"});
    // The general stop must not end this module: the next medal is still sent, and its root stays
    // on the stage.
    EngineEvent::raise(EngineEvent::ALL_MODULE_LET_STOP);
    unlock({"Biologist"});

    EXPECT_THAT(requests(), ElementsAre("Pupil", "Biologist"));
    const auto root = runtimeStage().getChildByName(ModuleAchivments::MODULE_NAME);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->position(), (Point{0, 1024}));
}

TEST_F(Medals, AFailedSaveSaysSoAndIsTriedAtTheNextSignIn) {
    activate();
    awaitList();
    unlock({"Pupil"});
    // Lets the guest's own request finish first. Otherwise it would use up the failure planted for
    // the save.
    requests();
    for (const auto& failure : {Failure::fault(), Failure::errorCode(2),
                                Failure::reply(Record{{"error", 0}, {"value", "yes"}})}) {
        // The failure holds for one call, so each sign-in meets one and the last gets through. The
        // medal has to stay unsaved after each of them.
        portal.fail("takeAchivments", failure, 1);
        signIn();
        requests();
    }
    EXPECT_THAT(takeHeard(), IsEmpty());
    signIn();
    requests();
    // A fault is reported as text, the portal's code is passed on as it is, and a reply whose
    // value has the wrong type becomes 6.
    EXPECT_THAT(saves, ElementsAre("remoting_error", 2, 6, 0));
    EXPECT_THAT(takeHeard(), SizeIs(1));
}

TEST_F(Medals, AKeyThatDoesNotUnpackSkipsThatMedalOnly) {
    const auto row = [](const std::string& name, int taken, std::string keys) {
        return Record{{"id", idOf(name)},
                      {"name", Record{{"ENG", name}}},
                      {"taken", taken},
                      {"secure_key_obj", std::move(keys)}};
    };
    // Packs a record with one key under the medal's id followed by "achivment", the name the
    // module looks for.
    const auto keysOf = [](const std::string& name) {
        return packObject(Record{{idOf(name) + "achivment", "key"}});
    };
    // The four rows differ in one respect each: keys that do not unpack, good keys, a medal
    // already held, and keys that belong to another medal.
    const List rows{row("broken", 0, "junk"), row("new", 0, keysOf("new")),
                    row("held", 1, keysOf("held")), row("keyless", 0, keysOf("other"))};
    // The planted reply is a success with a list of the test's own, which is how rows the portal
    // would not send get in.
    portal.fail("getAchivments",
                Failure::reply(Record{{"error", 0}, {"value", Record{{"achivments", rows}}}}));
    activate();
    awaitList();
    unlock({"broken", "new", "held", "keyless"});
    // Keys that unpack without this medal's still send it; the portal judges it.
    EXPECT_THAT(requests(), ElementsAre("new", "keyless"));
}

TEST_F(Medals, WithoutAListTheGameGoesOnWithNone) {
    // The last case reports success but carries no value. It must count as a failure like the
    // others.
    for (const auto& failure : {Failure::fault(), Failure::errorCode(4), Failure::wrongShape(),
                                Failure::reply(Record{{"error", 0}})}) {
        openPage();
        portal.fail("getAchivments", failure);
        activate();
        // The unlock comes before the list has failed, so it waits at first and must then be
        // dropped instead of sent.
        unlock({"Pupil"});
        awaitList();
        EXPECT_THAT(medals().getAchivmentsList(), IsEmpty());
        EXPECT_THAT(requests(), IsEmpty());
    }
}

TEST_F(Medals, SwitchedOffTheyStillAnswerASignIn) {
    activate("<achivments>0</achivments>");
    // No wait is needed: a switched-off module counts as initialized at once, so a game waiting
    // for it can go on.
    EXPECT_TRUE(medals().achivment_initialized());
    unlock({"Pupil"});
    signIn();
    host.wait(100);
    // Whoever waits for the save's result still gets a success, although nothing was sent to the
    // portal.
    EXPECT_THAT(saves, ElementsAre(0));
    EXPECT_THAT(portal.calls(), IsEmpty());
}

}  // namespace
}  // namespace portal_engine
