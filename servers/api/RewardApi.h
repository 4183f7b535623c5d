#pragma once

#include "Backend.h"
#include "api/Answer.h"
#include "api/Form.h"

namespace standin {

// The sign-in week: one card for each local day on which the player comes. A missed day loses nothing, and a
// new week begins on the day after the seventh card.

/// The coins on each card.
constexpr int SIGN_IN_COINS[] = {500, 800, 1200, 1600, 2000, 3000, 5000};

Answer maySignIn(Backend& backend, int playerId, const Form& form);
Answer listSignInWeek(Backend& backend, int playerId, const Form& form);
Answer signIn(Backend& backend, int playerId, const Form& form);

// The chest: it refills a while after each opening, and raising an opening pays it once more.

constexpr int CHEST_COINS = 500;
constexpr int CHEST_SECONDS = 480;

Answer lastChestTime(Backend& backend, int playerId, const Form& form);
Answer openChest(Backend& backend, int playerId, const Form& form);
Answer raiseChest(Backend& backend, int playerId, const Form& form);

} // namespace standin
