/*
 * Checks that an index wraps at both ends and that removing duplicates walks backwards, keeping
 * each element's last occurrence.
 */
#include "game/utils/game_utils.h"

#include <gmock/gmock.h>

namespace game {
namespace {

TEST(GameUtils, IndicesWrapAndRepeatsGoFromTheBack) {
    EXPECT_EQ(GameUtils::getIndex(-1, 6), 5);
    EXPECT_EQ(GameUtils::getIndex(13, 6), 1);
    EXPECT_THAT(GameUtils::getArrayWithoutSameElements(std::vector{'a', 'b', 'a', 'c'}),
                testing::ElementsAre('c', 'a', 'b'));
}

}  // namespace

}  // namespace game
