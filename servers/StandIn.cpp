/*
 * Joins the servers to one shared backend and drives them from two calls, one for network traffic
 * and one for timers, each of which ends by saving changed accounts.
 */
#include "StandIn.h"

#include "Games/Domino/DMGameTypes.h"
#include "Games/Ludo/LDGameTypes.h"
#include "domino/DominoRoom.h"
#include "ludo/LudoRoom.h"
#include "web/WebHost.h"

namespace standin {

StandIn::StandIn(Options options)
    : backend_{std::move(options)}, api_(backend_), ludo_(backend_, "ludo", LUDO_GAME_ID, LUDO_PORT),
      domino_(backend_, "domino", DOMINO_GAME_ID, DOMINO_PORT), hall_(backend_, {&ludo_, &domino_})
{
    // The hall already holds pointers to both game servers when they are given their rooms here.
    domino_.playWith<DominoRoom>();
    ludo_.playWith<LudoRoom>();
    serveWebPages(backend_);
}

void StandIn::poll(std::chrono::milliseconds patience)
{
    backend_.transport.poll(patience);
    backend_.accounts.saveIfChanged();
}

void StandIn::advance(double seconds)
{
    backend_.scheduler.advance(seconds);
    backend_.accounts.saveIfChanged();
}

} // namespace standin
