#pragma once

#include "Backend.h"
#include "api/Answer.h"
#include "api/Form.h"

namespace standin {

/// The games with the house's share of each: Ludo, then Domino.
Answer listGames(const Form& form);
/// What each paid place of four-player Ludo takes.
Answer listRankShares();

/// One page of the player's talk with support, newest first.
Answer listFeedback(Backend& backend, int playerId, const Form& form);
/// Keeps the player's message, and support's reply to it.
Answer addFeedback(Backend& backend, int playerId, const Form& form);

} // namespace standin
