/*
 * Ties connections to players and serves what those players ask for. A login puts the peer into
 * `players_`, and later frames on that connection act for the player found there, whatever id they
 * name. Handlers check a request before they change an account or the matchmaker, then answer the
 * same peer; a failed check ends the handler by throwing, in some cases after a failure answer.
 * When a connection closes, or the player logs in elsewhere, the entry goes and the player leaves
 * any match they were waiting for.
 */
#include "hall/HallServer.h"

#include "common/Crypto.h"
#include "common/Text.h"
#include "hall/HallMessages.h"

namespace standin {

namespace {

constexpr int PLATFORM_ID = 2;
constexpr std::size_t LONGEST_NICKNAME = 20;
constexpr std::size_t LONGEST_FACE_URL = 256;
/// As many as one frame is sure to hold.
constexpr std::size_t MOST_FRIENDS = 100;
/// One bot in this many is shown as away, so that a friend list has both looks.
constexpr int BOTS_PER_ABSENTEE = 3;

// Compares the id that a request carries with the one fixed at login, so a mismatch is refused
// before anything is done for either player.
void requireOwnId(int named, int playerId)
{
    require(named == playerId, "it speaks for another player");
}

} // namespace

HallServer::HallServer(Backend& backend, std::vector<GameServer*> games)
    : FrameServer(backend, "hall", HALL_PORT), matchmaker_(backend, std::move(games))
{
}

template <class Answer>
void HallServer::requireOrAnswer(bool condition, const std::string& otherwise, PeerId peer,
                                 const Answer& failure)
{
    // The answer has to go out first, since `require` does not return when the condition fails.
    // Callers build `failure` and `otherwise` even when the condition holds, so making them must
    // have no side effects.
    if (!condition)
        send(peer, failure);
    require(condition, otherwise);
}

void HallServer::onFrame(PeerId peer, const Frame& frame)
{
    // Login comes before the lookup below because it is the one command served to a peer that has
    // no entry in `players_` yet.
    if (frame.command() == LOGIN)
        return logIn(peer, frame);

    require(players_.contains(peer), "the connection has not logged in");
    const Caller caller{peer, players_.at(peer)};
    switch (frame.command()) {
    case PLAYER_SET:
        return editProfile(caller, frame);
    case FRIEND_LIST:
        return listFriends(caller, frame);
    case FRIEND_ADD_MSG:
        return addFriend(caller, frame);
    case GOODS_LIST:
        // The parsed request is dropped, as the goods list does not depend on it.
        frame.as<GoodsListRequest>();
        return send(peer, goodsList());
    case MATCH_GAME:
        return findMatch(caller, frame);
    case HEART:
        return send(peer, frame.as<HeartRequestAndResponse>());
    default:
        throw Refusal("the hall does not serve it");
    }
}

void HallServer::onClosed(PeerId peer)
{
    // The handle is empty for a peer that never logged in or was removed already, so a second call
    // for the same peer does nothing. Going by peer and not by player also means that a late close
    // of an old connection cannot withdraw a player who has since logged in on a new one.
    if (const auto gone = players_.extract(peer))
        matchmaker_.withdraw(gone.mapped());
}

void HallServer::logIn(PeerId peer, const Frame& frame)
{
    const auto request = frame.as<LoginRequest>();
    const auto check = [&](bool condition, ErrorCode code, const char* otherwise) {
        requireOrAnswer(condition, otherwise, peer, failed<LoginResponse>(code));
    };
    const std::string signature =
        hallSignature(request.idx(), request.token(), request.time(), backend_.options.secrets.wsSalt);
    const Account* account = backend_.accounts.find(request.idx());

    // The checks run in order and the first to fail decides the code the client gets: a wrong
    // signature gives LOGIN_FAILD even if the id is unknown too.
    check(!players_.contains(peer), LOGIN_FAILD, "the connection has logged in already");
    check(isTimeStamp(request.time()), LOGIN_FAILD, "the time is not in milliseconds");
    check(isSameSecret(request.sign(), signature), LOGIN_FAILD, "the signature is wrong");
    // Must stay ahead of the token check, which dereferences `account`. Bots have accounts as
    // well, but nobody may log in as one.
    check(account && !account->isBot, LOGIN_FAILD_ID, "there is no such player");
    check(isSameSecret(request.token(), account->token), LOGIN_FAILD_PW, "the token is wrong");
    check(request.pid() == PLATFORM_ID && !request.version().empty(), LOGIN_FAILD_VERSION,
          "the platform or the version is unknown");

    // Has to happen before the new entry is made. `putOut` searches `players_` by player, and
    // could otherwise find and close the connection that is logging in now. It also keeps each
    // player to one entry, which `peerOf` relies on.
    putOut(account->id);
    players_[peer] = account->id;
    note("player " + std::to_string(account->id) + " has logged in");

    LoginResponse answer;
    *answer.mutable_info() = ownProfile(*account);
    send(peer, answer);
}

/// Ends the player's earlier connection, if there is one.
void HallServer::putOut(int playerId)
{
    // This is PeerId::NONE for a player with no earlier connection, and the calls below are then
    // made with that value.
    const PeerId earlier = peerOf(playerId);
    OutGameResponse notice;
    notice.set_reason(LOGIN_OTHER);
    notice.set_idx(playerId);
    send(earlier, notice);
    backend_.transport.close(earlier);
    // Called directly so that the old entry is gone, and the player is out of a party that still
    // holds the old peer, before `logIn` goes on.
    onClosed(earlier);
}

void HallServer::editProfile(Caller caller, const Frame& frame)
{
    const auto request = frame.as<PlayerInfoSetRequest>();
    const auto check = [&](bool condition, const char* otherwise) {
        requireOrAnswer(condition, otherwise, caller.peer, failed<PlayerInfoSetResponse>(SET_INFO_FAILD_ID));
    };
    const std::size_t length = characterCount(request.nickname());
    // A field that is absent passes its check and keeps its old value further down. One that is
    // present must be valid: an empty nickname or a country of 0 is refused, while an empty avatar
    // address is accepted and clears the old one.
    check(!request.has_nickname() || (length > 0 && length <= LONGEST_NICKNAME),
          "the nickname is empty or too long");
    check(!request.has_countryid() || request.countryid() > 0, "there is no such country");
    check(request.faceurl().size() <= LONGEST_FACE_URL, "the avatar's address is too long");

    // Opened for editing only after the last check, so a refused request leaves the profile
    // untouched.
    Account& account = backend_.accounts.edit(caller.playerId);
    if (request.has_nickname())
        account.nickname = request.nickname();
    if (request.has_countryid())
        account.country = request.countryid();
    if (request.has_faceurl())
        account.faceUrl = request.faceurl();

    PlayerInfoSetResponse answer;
    *answer.mutable_player() = ownProfile(account);
    send(caller.peer, answer);
}

void HallServer::listFriends(Caller caller, const Frame& frame)
{
    frame.as<FriendListRequest>();

    FriendListResponse answer;
    // An id without an account is skipped, so the answer can be shorter than the stored list.
    for (const int id : backend_.accounts.get(caller.playerId).friends) {
        if (const Account* account = backend_.accounts.find(id))
            *answer.add_playerlist() = publicProfile(*account, isOnline(*account));
    }
    send(caller.peer, answer);
}

/// The game has no screen for accepting a request, so asking is enough to make friends.
void HallServer::addFriend(Caller caller, const Frame& frame)
{
    const auto request = frame.as<AddFriendMsgRequest>();
    requireOwnId(request.fromidx(), caller.playerId);

    AddFriendMsgResponse answer;
    // Both ids are filled in before the checks, so the failure answers carry them too.
    answer.set_fromidx(request.fromidx());
    answer.set_toidx(request.toidx());
    const Account* other = backend_.accounts.find(request.toidx());
    requireOrAnswer(other && other->id != caller.playerId, "it names no other player", caller.peer,
                    failed(ADD_FRIEND_MSG_FAILD_WRONGID, answer));

    // The client cannot know of these two, so they are declined without being held against it.
    const std::vector<int>& friends = backend_.accounts.get(caller.playerId).friends;
    if (std::ranges::count(friends, other->id) > 0)
        return send(caller.peer, failed(ADD_FRIEND_MSG_FAILD_ADDED, answer));
    // The longer of the two lists counts, because both grow by one. With 5 and 100 friends the
    // request is declined; with 99 and 99 it succeeds and both reach 100.
    if (std::max(friends.size(), other->friends.size()) >= MOST_FRIENDS)
        return send(caller.peer, failed(ADD_FRIEND_MSG_FAILD_OUTLIMIT, answer));

    // Written on both sides. The check for an existing friendship reads only the caller's list, so
    // it depends on this symmetry.
    backend_.accounts.edit(caller.playerId).friends.push_back(other->id);
    backend_.accounts.edit(other->id).friends.push_back(caller.playerId);
    *answer.mutable_player() = publicProfile(*other, isOnline(*other));
    send(caller.peer, answer);
}

void HallServer::findMatch(Caller caller, const Frame& frame)
{
    const auto request = frame.as<MatchGameRequest>();
    requireOwnId(request.idx(), caller.playerId);

    MatchGameResponse answer;
    answer.set_idx(caller.playerId);
    const MatchTerms terms{request.gameid(), request.gametype(), request.playernum(), request.gamepay()};
    const bool isPublicSport = !request.isprivate() && request.gamegroup() == SPORTS_MODE;
    // `offers` also makes sure that some server plays the game, which the matchmaker takes for
    // granted when it opens the room.
    requireOrAnswer(isPublicSport && request.has_gametype() && matchmaker_.offers(terms),
                    "no such match is on offer: " + request.ShortDebugString(), caller.peer,
                    failed(MATCH_GAME_FAILD_WRONGINFO, answer));
    // `enter` expects a player who is in no party; `withdraw` would take a player out of only one.
    requireOrAnswer(!matchmaker_.isWaiting(caller.playerId), "the player is waiting for a match already",
                    caller.peer, failed(MATCH_GAME_FAILD_INMATCH, answer));

    // Sent before `enter`, which announces the party to this same peer at once, so the client
    // hears that it was accepted before any news of the party.
    send(caller.peer, answer);
    matchmaker_.enter(caller.playerId, caller.peer, terms);
}

// The map is keyed by peer, so this walks through the entries until one has the player.
PeerId HallServer::peerOf(int playerId) const
{
    const auto found =
        std::ranges::find_if(players_, [&](const auto& entry) { return entry.second == playerId; });
    return found != players_.end() ? found->first : PeerId::NONE;
}

bool HallServer::isOnline(const Account& account) const
{
    // A bot's state follows from its id and never changes: bot 6 is away, as 6 % 3 is 0, while
    // bots 7 and 8 are online.
    return account.isBot ? account.id % BOTS_PER_ABSENTEE != 0 : peerOf(account.id) != PeerId::NONE;
}

} // namespace standin
