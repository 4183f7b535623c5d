/*
 * Lets a random user roam until enough inputs are counted.
 */
#include "soak/tools/RandomUserTest.h"

using RandomUserSoak = RandomUserTest;

TEST_F(RandomUserSoak, NoTapDragOrKeyBreaksTheGame)
{
    roam([] { return count("taps, drags and keys", 0) >= share().amount.value_or(300); });
}
