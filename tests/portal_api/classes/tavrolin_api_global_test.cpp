/*
 * Checks the global helpers of the API through static calls: the day stamp, the debug set-up, the
 * packing of bytes and the game information record. The fixture's scheduler supplies the time, so
 * stamps can be tested at exact moments.
 */
#include "portal_api/classes/tavrolin_api_global.h"

#include "platform/core/scheduler.h"
#include "platform/settings/settings.h"
#include "support/framework_test.h"

namespace portal_api {
namespace {

using namespace platform;
using ApiGlobal = support::FrameworkTest;
using Global = TavrolinApiGlobal;

TEST_F(ApiGlobal, TheDayStampStepsAtNoon) {
    constexpr double kNoonOfDayTen = 10.5 * 86'400'000;
    scheduler().setEpochMs(kNoonOfDayTen - 1000);
    // The day count is rounded to the nearest whole, not cut off: 10.49999 days give 10, and 10.5
    // give 11.
    EXPECT_EQ(Global::getCashDay(), "10");
    scheduler().setEpochMs(kNoonOfDayTen);
    EXPECT_EQ(Global::getCashDay(), "11");
}

TEST_F(ApiGlobal, DebugModeHasItsOwnHostVersionAndStamp) {
    changeSettings().debug_asset_host = "http://debug.test";
    scheduler().setEpochMs(5000);
    Global::set_local_debug(true);
    Global::ini();
    // The second call must change nothing; a suffix appended twice would show in the version.
    Global::ini();
    EXPECT_EQ(Global::st_securi_url(), "http://debug.test/api/engine/engine.dat");
    EXPECT_EQ(Global::st_api_version(), "1.0.50-dbg");
    EXPECT_EQ(Global::getCashDay(), "5");
}

TEST_F(ApiGlobal, WhatDoesNotUnpackGivesNothing) {
    const Bytes bytes{1, 2, 3};
    EXPECT_EQ(Global::uncrypBytes(Global::cryptBytes(bytes)), bytes);
    EXPECT_EQ(Global::uncrypBytes("AAAA"), Bytes());
    EXPECT_TRUE(Global::uncryptObj("?").isNone());
}

TEST_F(ApiGlobal, GameInformationKeepsOnlyItsOwnWellTypedEntries) {
    TavrolinApiGameInfo info;
    info.fromObject(Record{{"game_name", "g"}, {"game_multilanguage", "true"}, {"extra", 1}});
    EXPECT_EQ(info.object().size(), 9U);
    EXPECT_EQ(info.game_name(), "g");
    // The text "true" is not a flag, so the entry stays null.
    EXPECT_EQ(info.object()["game_multilanguage"], Value(nullptr));
}

}  // namespace
}  // namespace portal_api
