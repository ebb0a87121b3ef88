#include <algorithm>
#include <functional>

#include "dev_portal/replies.h"
#include "platform/codec/picture.h"
#include "platform/core/strings.h"
#include "platform/display/image.h"
#include "platform/display/runtime_stage.h"
#include "platform/display/sprite.h"
#include "scenarios/portal_scenario.h"
#include "support/hostile_host.h"

using namespace platform;

using testing::Contains;
using testing::HasSubstr;

namespace {

constexpr std::uint32_t kMagenta = 0xFFFF00FF;
constexpr int kLargeSide = 4096;
/// The largest holder that a far picture fills: the challenge screen's avatar.
constexpr int kLargestWidth = 160;
constexpr int kLargestHeight = 280;

std::string asString(const Bytes& file) {
    return std::string(asText(file));
}

/// Every container of that name in the runtime's display tree, filled or not.
void collect(const DisplayObject& object, std::string_view name,
             std::vector<const Sprite*>& found) {
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    if (!sprite) {
        return;
    }
    if (sprite->name == name) {
        found.push_back(sprite);
    }
    for (const auto& child : sprite->children()) {
        collect(*child, name, found);
    }
}

/// The pictures that the avatars of the open leader board show.
std::vector<std::shared_ptr<const Bitmap>> shownAvatars() {
    std::vector<const Sprite*> holders;
    collect(runtimeStage(), "avatar", holders);
    std::vector<std::shared_ptr<const Bitmap>> pictures;
    for (const Sprite* holder : holders) {
        for (const auto& child : holder->children()) {
            if (const auto* image = dynamic_cast<const Image*>(child.get())) {
                pictures.push_back(image->texture.bitmap);
            }
        }
    }
    return pictures;
}

/// Pictures far larger than they are drawn, on hosts that no settings name: a PNG of a few
/// hundred kilobytes that unfolds to 64 MiB, the same as a progressive JPEG, and a PNG past the
/// size that any picture may have.
class FarPictures : public support::PortalScenario {
protected:
    /// A leader board whose rows take their avatars from the hosts in turn, each address its own.
    dev_portal::Failure boardOfFarAvatars(int rows) {
        const support::HostileHost* hosts[] = {&png, &progressiveJpeg, &tooLarge};
        List score;
        for (int rating = 1; rating <= rows; ++rating) {
            const auto& host = *hosts[(rating - 1) % std::size(hosts)];
            score.emplace_back(
                Record{{"rating", rating},
                       {"user_nickname", "Player " + std::to_string(rating)},
                       {"score", 100 - rating},
                       {"user_avatar_40x40", host.origin() + "/avatar/" + std::to_string(rating)}});
        }
        return dev_portal::Failure::reply(
            dev_portal::success(Record{{"game_name", "Ostrevane"},
                                       {"leader_board", Record{{"leader_board_sort", "filter_top"},
                                                               {"structure", List{}},
                                                               {"score", std::move(score)}}}}));
    }

    int reached() const { return png.reached() + progressiveJpeg.reached() + tooLarge.reached(); }

    support::HostileHost png{asString(encodePng(Bitmap(kLargeSide, kLargeSide, kMagenta))),
                             "image/png"};
    support::HostileHost progressiveJpeg{
        asString(encodeJpeg(Bitmap(kLargeSide, kLargeSide, kMagenta), 90, true)), "image/jpeg",
        "127.0.0.3"};
    support::HostileHost tooLarge{asString(encodePng(Bitmap(kLargeSide + 1, kLargeSide))),
                                  "image/png", "127.0.0.4"};
};

TEST_F(FarPictures, AnAvatarIsKeptNoLargerThanAnyHolderShowsAndOnePastAllBoundsIsRefused) {
    constexpr int kRows = 6;
    portal->fail("getScore", boardOfFarAvatars(kRows), 1);
    startAsGuest();
    api("viewScore", {boardId("Arcade Mode")});
    awaitDialog(support::Dialog::kLeaderBoard);
    ASSERT_TRUE(waitUntil([&] { return reached() == kRows; }));
    wait(1500);

    const auto avatars = shownAvatars();
    ASSERT_GE(avatars.size(), std::size_t{kRows});
    int whole = 0;
    for (const auto& avatar : avatars) {
        EXPECT_LE(avatar->width(), kLargestWidth);
        EXPECT_LE(avatar->height(), kLargestHeight);
        if (avatar->width() == kLargestWidth && avatar->height() == kLargestHeight) {
            ++whole;
            // Its corner, which is all that a 40 by 40 holder shows of it, as before.
            const std::uint32_t corner = avatar->pixel(0, 0);
            EXPECT_NEAR(corner >> 16 & 0xff, 0xff, 3);
            EXPECT_NEAR(corner >> 8 & 0xff, 0x00, 3);
        }
    }
    EXPECT_GE(whole, 2 * kRows / 3) << "the PNG and the JPEG avatars are shown";
    // Two of the avatars are too large, from the same host: one line says so for both.
    EXPECT_THAT(reports, Contains(HasSubstr("is 4097 by 4096 pixels")).Times(1));
}

}  // namespace
