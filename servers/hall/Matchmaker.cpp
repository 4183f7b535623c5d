/*
 * Gathers people into parties with equal terms and moves each party along with a single timer.
 * Every change of members is announced and restarts `nextStep`, which adds a bot or, once the
 * party is full, opens a room and sends out the tickets. A party ends in `dissolve`, either then
 * or when its last person leaves. The timer callbacks keep a reference to their party, which holds
 * because a `std::list` never moves its elements and `dissolve` cancels the timer before it erases
 * one.
 */
#include "hall/Matchmaker.h"

#include "hall/HallMessages.h"

namespace standin {

namespace {

/// Between one bot and the next, and from the last face to the tickets: time to see who has come.
constexpr double STEP_SECONDS = 0.6;

} // namespace

Matchmaker::Matchmaker(Backend& backend, std::vector<GameServer*> games)
    : backend_(backend), games_(std::move(games)), timers_(backend.scheduler)
{
}

bool Matchmaker::offers(const MatchTerms& terms) const
{
    return areOnOffer(terms) && serverOf(terms.gameId);
}

bool Matchmaker::isWaiting(int playerId) const
{
    return std::ranges::any_of(parties_, [&](const Party& party) { return party.has(playerId); });
}

void Matchmaker::enter(int playerId, PeerId peer, const MatchTerms& terms)
{
    // A full party stays in the list until its tickets go out, so it must be skipped; a latecomer
    // on the same terms starts a new one.
    auto party = std::ranges::find_if(
        parties_, [&](const Party& party) { return party.terms == terms && !party.isFull(); });
    if (party == parties_.end())
        party = parties_.insert(party, {terms});

    party->members.push_back({playerId, peer});
    onMembersChanged(*party);
}

void Matchmaker::withdraw(int playerId)
{
    const auto party =
        std::ranges::find_if(parties_, [&](const Party& party) { return party.has(playerId); });
    if (party == parties_.end())
        return;

    std::erase_if(party->members, [&](const Member& member) { return member.playerId == playerId; });
    // Bots have no peer, so this is true when only bots remain, and also when nobody does.
    // Otherwise the party goes back to filling its seats, even if it was full a moment ago.
    if (std::ranges::all_of(party->members, [](const Member& member) { return member.peer == PeerId::NONE; }))
        dissolve(*party);
    else
        onMembersChanged(*party);
}

GameServer* Matchmaker::serverOf(int gameId) const
{
    const auto found =
        std::ranges::find_if(games_, [&](const GameServer* game) { return game->plays(gameId); });
    return found != games_.end() ? *found : nullptr;
}

void Matchmaker::onMembersChanged(Party& party)
{
    announce(party);
    // Without this the step planned for the old set of members would fire as well, and could seat
    // a bot in a party that is already full.
    timers_.cancel(party.nextStep);

    if (party.isFull()) {
        party.nextStep = timers_.after(STEP_SECONDS, [this, &party] { sendToTable(party); });
        return;
    }
    // One person alone at a table for four sees the first bot after 2.5 s, the others at 3.1 s and
    // 3.7 s, and gets a ticket at 4.3 s. Another person who joins before the first bot starts the
    // 2.5 s afresh.
    const bool botsAreComing = std::ranges::count(party.members, PeerId::NONE, &Member::peer) > 0;
    party.nextStep = timers_.after(botsAreComing ? STEP_SECONDS : WAIT_FOR_PEOPLE_SECONDS,
                                   [this, &party] { addBot(party); });
}

/// Picks one with a face of its own, so that everyone at a table can be told apart.
void Matchmaker::addBot(Party& party)
{
    const Accounts& accounts = backend_.accounts;
    std::vector<int> candidates = accounts.botIds();
    for (const Member& member : party.members) {
        const std::string& face = accounts.get(member.playerId).faceUrl;
        // A bot that is already seated shares its face with itself, so this also keeps it from
        // being picked twice.
        std::erase_if(candidates, [&](int bot) { return accounts.get(bot).faceUrl == face; });
    }
    party.members.push_back({backend_.random.pick(candidates), PeerId::NONE});
    onMembersChanged(party);
}

void Matchmaker::announce(const Party& party)
{
    MatchGameInfoResponse news;
    for (const Member& member : party.members) {
        *news.add_player() = publicProfile(backend_.accounts.get(member.playerId), true);
        news.add_isready(1);
    }
    for (const Member& member : party.members) {
        // One message serves the whole party; only the recipient's id changes between sends.
        news.set_idx(member.playerId);
        backend_.transport.send(member.peer, Frame::of(news));
    }
}

void Matchmaker::sendToTable(Party& party)
{
    std::vector<int> players;
    players.reserve(party.members.size());
    for (const Member& member : party.members)
        players.push_back(member.playerId);
    // Never null here, because `enter` takes only terms that `offers` has accepted and `games_`
    // stays as constructed.
    GameServer& server = *serverOf(party.terms.gameId);
    const Room& room = server.openRoom(party.terms, std::move(players));

    MatchGameStartResponse start;
    start.set_roomid(room.id());
    start.set_gameid(party.terms.gameId);
    start.set_host("ws://" + backend_.options.address); // the client adds nothing but the port
    start.set_port(server.port());
    for (const Member& member : party.members) {
        start.set_idx(member.playerId);
        start.set_token(GameServer::ticketFor(room, member.playerId));
        backend_.transport.send(member.peer, Frame::of(start));
    }
    // Comes last, since `party` refers to an erased element afterwards.
    dissolve(party);
}

void Matchmaker::dissolve(Party& party)
{
    timers_.cancel(party.nextStep);
    // Compared by address, because two parties can have equal terms.
    parties_.remove_if([gone = &party](const Party& other) { return &other == gone; });
}

} // namespace standin
