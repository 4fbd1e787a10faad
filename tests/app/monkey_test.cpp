/*
 * Feeds random input to Play, which does the judging, as neither test states an expectation
 * itself.
 */
#include "support/town_test.h"

namespace hamletry {
namespace {

using RandomPlayer = TownTest;

TEST_F(RandomPlayer, CannotBreakTheGameWithMouseKeysAndGamepad) { Play("monkey 1 1000"); }

TEST_F(RandomPlayer, CannotBreakTheGameByTouch) { Play("device mobile \n new \n monkey 2 1000"); }

}  // namespace
}  // namespace hamletry
