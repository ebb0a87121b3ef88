/*
 * Exercises the stores that keep records as JSON files, and the key store that seals texts, across
 * simulated restarts. A restart replaces the run while the data folder stays, so what is read
 * afterwards comes from disk. Around that, the tests damage files, limit the file size, overfill a
 * record and kill a writing process, then check which content survives and what is reported.
 */
#include "platform/store/store.h"

#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/codec/limits.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/run.h"
#include "platform/store/files.h"
#include "platform/store/key_store.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StoreTest : public testing::Test {
protected:
    StoreTest() { restart(); }

    // Replacing the run ends the old one and its per-run objects first. The data folder and the
    // log's receiver are then set again for the new run, before any store is opened.
    void restart() {
        run_.emplace();
        folders().data = folder.path();
        perRun<Log>().report = [this](std::string_view line) { reports.emplace_back(line); };
    }

    // The result is that of the flush, so false means that the step is held in memory but not on
    // disk.
    static bool save(int step) {
        localStore("game").data.set("step", step);
        return localStore("game").flush();
    }

    int stepAfterRestart() {
        restart();
        return localStore("game").data["step"].toInt();
    }

    // Declared before the run and therefore destroyed after it, so the folder and the list of
    // reports are still there while the run ends.
    support::TempFolder folder;
    std::vector<std::string> reports;

private:
    std::optional<platform::Run> run_;
};

TEST_F(StoreTest, SurvivesARestartAndIsNotWrittenWhileUnchanged) {
    // Merely opening a store must not create its file.
    localStore("untouched");
    localStore("game").data.set("step", 4);
    flushStores();
    EXPECT_EQ(folder.read("game.json"), R"({"step":4})");
    EXPECT_FALSE(fs::exists(folder.path() / "untouched.json"));

    // The same content with other spacing serves as a marker: saving an equal value must leave the
    // spaces alone, which proves that nothing was written.
    folder.write("game.json", R"({ "step": 4 })");
    EXPECT_EQ(stepAfterRestart(), 4);
    EXPECT_TRUE(save(4));
    EXPECT_EQ(folder.read("game.json"), R"({ "step": 4 })");

    localStore("game").data = {};
    flushStores();
    EXPECT_EQ(stepAfterRestart(), 0);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(StoreTest, AnUnreadableFileIsSetAsideAndTheCopyBeforeItUsed) {
    // The second save keeps the first one's content as "game.json.bak", which is where step 1
    // comes from below.
    save(1);
    save(2);
    folder.write("game.json", R"({"step":)");
    EXPECT_EQ(stepAfterRestart(), 1);
    // A further restart finds the same copy and adds no second report.
    EXPECT_EQ(stepAfterRestart(), 1);
    EXPECT_THAT(reports, ElementsAre(HasSubstr("set aside")));

    // Valid JSON, but not an object, and the copy is empty too, so the store starts from nothing.
    // The file set aside earlier keeps its name and the new one gets a number.
    folder.write("game.json", "[]");
    folder.write("game.json.bak", "");
    EXPECT_EQ(stepAfterRestart(), 0);
    save(3);
    EXPECT_EQ(folder.read("game.json.corrupt"), R"({"step":)");
    EXPECT_EQ(folder.read("game.json.corrupt2"), "[]");
    EXPECT_EQ(stepAfterRestart(), 3);
}

TEST_F(StoreTest, ContentThatFailsItsCheckIsSetAsideLikeAnUnreadableFile) {
    // Written as "not below zero" so that a record without a step passes, even if the missing
    // value reads as NaN.
    const auto possible = [](const Record& record) { return !(record["step"].toNumber() < 0); };
    const auto stepAfterCheckedRestart = [&] {
        restart();
        // The check has to come right after the restart, before the data is used.
        localStore("game").setAsideUnless(possible);
        return localStore("game").data["step"].toInt();
    };
    save(1);
    save(2);
    folder.write("game.json", R"({"step":-2})");
    EXPECT_EQ(stepAfterCheckedRestart(), 1);
    EXPECT_EQ(stepAfterCheckedRestart(), 1);
    EXPECT_THAT(reports, ElementsAre(HasSubstr("cannot be true and is set aside; the copy")));
    EXPECT_EQ(folder.read("game.json.corrupt"), R"({"step":-2})");

    // A copy before it that fails too is no better than none.
    folder.write("game.json", R"({"step":-3})");
    folder.write("game.json.bak", R"({"step":-4})");
    EXPECT_EQ(stepAfterCheckedRestart(), 0);
    // The 0 above is what a missing step reads as; no rejected value may remain in the record.
    EXPECT_FALSE(localStore("game").data.contains("step"));
    save(3);
    EXPECT_EQ(folder.read("game.json.corrupt2"), R"({"step":-3})");
    EXPECT_EQ(stepAfterCheckedRestart(), 3);
    EXPECT_EQ(folder.read("game.json.corrupt"), R"({"step":-2})");
}

TEST_F(StoreTest, AFullDiskIsReportedOnceAndLeavesTheEarlierSaveWhole) {
    save(1);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Four bytes are too few for {"step":2}, which takes ten. The hard limit stays as it is, so
    // the soft one can be raised again afterwards.
    const rlimit full{4, usual.rlim_max};
    // The signal's default action would end the process; when it is ignored, the write fails with
    // an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // The first save fails, so the second is tried as well: two failures, but one report.
    const bool saved = save(2) || save(3);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_THAT(reports, ElementsAre(HasSubstr("cannot save")));
    EXPECT_EQ(folder.read("game.json"), R"({"step":1})");
    // The failed step 3 is still in memory and is written once there is room again.
    flushStores();
    EXPECT_EQ(stepAfterRestart(), 3);
}

TEST_F(StoreTest, ARecordBeyondWhatItCanReadBackIsNotWrittenAndSaysWhy) {
    save(1);
    Record wide;
    // Runs up to and including the limit, which makes one entry too many.
    for (std::size_t key = 0; key <= kMaxRecordEntries; ++key) {
        wide.set(std::to_string(key), 0);
    }
    localStore("game").data.set("wide", wide);
    EXPECT_FALSE(localStore("game").flush());
    EXPECT_THAT(reports, ElementsAre(HasSubstr("cannot save")));
    EXPECT_THAT(reports, ElementsAre(HasSubstr("larger, or nested deeper, than a store may hold")));
    EXPECT_EQ(folder.read("game.json"), R"({"step":1})");

    localStore("game").data.erase("wide");
    EXPECT_TRUE(save(2));
    EXPECT_EQ(stepAfterRestart(), 2);
}

TEST_F(StoreTest, NoNameLeavesTheDataFolder) {
    folders().data = folder.path() / "data";
    for (const std::string& name : {std::string("../out"), (folder.path() / "out").string()}) {
        localStore(name).data.set("step", 1);
        EXPECT_TRUE(localStore(name).flush());
    }
    // The outer folder may hold nothing but "data", and inside it the two names must lead to two
    // different files.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(folders().data), {}), 2);
}

TEST_F(StoreTest, AKillAtAnyMomentLeavesTheOldOrTheNewContent) {
    constexpr int kKills = 60;
    Random moments(1);
    for (int round = 0; round < kKills; ++round) {
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        // Continues from what the last round left, so the steps keep rising over all rounds.
        int step = stepAfterRestart();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child reports a step only after saving it. A kill between the two leaves the
            // file one ahead: with 7 reported, the file may hold 7 or 8.
            while (save(++step) && write(progress[1], &step, sizeof step) > 0) {
            }
            // Leaves without running destructors, which would otherwise clean up the folder that
            // the parent still uses.
            _exit(1);
        }
        // While the parent held this end open, the draining loop below would never see the end of
        // the pipe.
        close(progress[1]);
        // Waits for the first completed save, so that the kill falls among running saves and not
        // before them.
        ASSERT_GT(read(progress[0], &step, sizeof step), 0);
        usleep(moments.below(5000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(progress[0], &step, sizeof step) > 0) {
        }
        close(progress[0]);

        ASSERT_THAT(stepAfterRestart(), testing::AnyOf(step, step + 1));
        ASSERT_THAT(reports, IsEmpty());
    }
}

TEST_F(StoreTest, ASealedTextOpensAfterARestartOnlyWithItsOwnersKey) {
    const std::string sealed = keyStore().seal("session-42");
    const fs::path keyFile = folder.path() / "credentials.key";
    EXPECT_EQ(fs::status(keyFile).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    restart();
    EXPECT_EQ(keyStore().unseal(sealed), "session-42");
    // A text that was never sealed must be refused, not passed through.
    EXPECT_FALSE(keyStore().unseal("session-42"));

    // A damaged key is replaced: older sealed texts are lost, but sealing works again.
    folder.write("credentials.key", "damaged");
    restart();
    EXPECT_FALSE(keyStore().unseal(sealed));
    EXPECT_EQ(keyStore().unseal(keyStore().seal("anew")), "anew");
}

}  // namespace
}  // namespace platform
