#pragma once

#include "Games/Ludo/utils/protobuf/ChessGame.pb.h"

namespace standin {

/// The ticket login and its bare refusal, quitting, chat, the voice token and the heartbeat are the same on
/// the wire for both games, command numbers included. Ludo's classes speak for both.
namespace table = ChessGame;

} // namespace standin
