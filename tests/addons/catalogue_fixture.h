#pragma once

#include <fmt/format.h>

#include "addons/addons_fixture.h"
#include "addons/extensions/more_games_module.h"
#include "dev_portal/dev_portal.h"
#include "platform/net/http.h"
#include "platform/settings/settings.h"
#include "platform/store/files.h"
#include "support/temp_folder.h"

namespace addons {

using MoreGames = KelvarixMoreGamesModule;

/// The framework on Android, with a catalogue on loopback and a store that outlasts each run.
class CatalogueFixture : public AddonsFixture {
protected:
    static constexpr std::string_view kPath = "/api/xml/mobile/games.xml";
    static constexpr std::string_view kOwnId = "com.example.own";
    static constexpr int kPatienceMs = 60'000;
    /// The frames that a download which has ended takes to be read and merged.
    static constexpr int kFramesToMerge = 3;

    std::string game(std::string_view id, std::string_view version = "1",
                     std::string_view block = "android") const {
        return fmt::format(
            "<game><id>{0}</id><image>{1}/pictures/avatar/{4}/40x40.png</image>"
            "<{2}><version>{3}</version><url>http://games.test/{0}</url></{2}></game>",
            id, portal.origin(), block, version, id.size());
    }

    void list(const std::string& games) { portal.serve(kPath, "<games>" + games + "</games>"); }

    /// A new run, in which the framework has not started yet.
    void install() {
        newRun(platform::Platform::Android);
        platform::folders().data = data.path();
        platform::changeSettings().catalogue_host = portal.origin();
    }

    void launchWith(const std::string& games) {
        list(games);
        install();
        ini({});
        // A frame waits only a second for a request, which a busy machine can exceed.
        platform::http().settle(kPatienceMs);
        frames(kFramesToMerge + 2);
    }

    dev_portal::DevPortal portal;
    support::TempFolder data;
};

}  // namespace addons
