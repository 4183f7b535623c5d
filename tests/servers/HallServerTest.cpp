/*
 * Talks to the hall and to the game tables over their sockets, from login to prize. A guest logs
 * in, asks for a match, gets a room and a ticket from the hall, and shows the ticket on a second
 * connection to the table; each stage needs the one before it. Messages are handled while step or
 * advance runs, so answers are read after that. RaceRoom stands in for the real rules, so that one
 * frame ends a match.
 */
#include "Games/Domino/DMGameTypes.h"
#include "Games/Domino/utils/protobuf/VsGameProtocol.pb.h"
#include "Games/Ludo/LDGameTypes.h"
#include "Hall/utils/ExpManager.h"
#include "Hall/utils/protobuf/GameHall.pb.h"
#include "core/net/RoomRequests.h"
#include "core/utils/Signatures.h"
#include "servers/Wire.h"
#include "support/LiveTest.h"

namespace {

using namespace std::string_literals;
using standin::Accounts;
using standin::MatchTerms;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Game, mode, seats and stake, in that order.
constexpr MatchTerms DOMINO_FOR_TWO{DOMINO_GAME_ID, 0, 2, 500};
constexpr MatchTerms DOMINO_FOR_FOUR{DOMINO_GAME_ID, 0, 4, 500};
/// Long enough for bots to fill any match.
constexpr float MATCHING_SECONDS = 6;

/// The shortest of games: whoever moves first wins. It speaks Domino's messages, which the shared code does
/// not.
class RaceRoom : public standin::Room {
public:
    using Room::Room;

    bool hasStarted = false;
    std::vector<int> leavers;

private:
    // Sends the player's account on entry, from which a test reads the money left after the stake.
    void greet(int seat) override
    {
        ClientDomino::LoginResponse answer;
        describeAccount(*answer.mutable_palyerinfo(), seat);
        send(seat, answer);
    }
    void start() override { hasStarted = true; }
    // Notes the player's id and not the seat, since a bot takes the seat over.
    void onSeatLeft(int seat) override { leavers.push_back(playerId(seat)); }
    void onRequest(int seat, const standin::Frame&) override
    {
        std::vector<int> ranking;
        // Ranks from the mover onwards round the table: a move from seat 2 of four gives 2, 3, 0,
        // 1.
        for (int place = 0; place < seatCount(); ++place)
            ranking.push_back((seat + place) % seatCount());
        settle(ranking);
    }
};

class HallServerTest : public LiveTest {
protected:
    /// Someone with an account and a hall connection.
    struct Guest {
        // Refers to the servers' own account, so coins, experience and records are current
        // whenever a test reads them.
        const standin::Account& account;
        Wire hall;
        // Empty until the hall has named a table; resetting it closes the connection, as if the
        // player had gone.
        std::optional<Wire> table;

        MatchGameStartResponse match() const { return hall.last<MatchGameStartResponse>(); }
    };

    HallServerTest()
    {
        servers().ludo().playWith<RaceRoom>();
        servers().domino().playWith<RaceRoom>();
    }

    static LoginRequest loginOf(int id, const std::string& token)
    {
        LoginRequest login;
        login.set_idx(id);
        login.set_token(token);
        login.set_time("1725364800000");
        // Signs the id, token and time set above. A test that changes one of them afterwards gets
        // a login whose signature no longer fits.
        login.set_sign(getWSSign(id, token, login.time()));
        login.set_did("device");
        login.set_pid(2);
        login.set_version("1.1.7.4");
        return login;
    }

    Guest newGuest() { return {servers().accounts().create(), Wire(address, standin::HALL_PORT)}; }

    void logIn(std::initializer_list<Guest*> guests)
    {
        for (Guest* guest : guests)
            guest->hall.send(loginOf(guest->account.id, guest->account.token));
        step();
    }

    void askForMatch(Guest& guest, const MatchTerms& terms)
    {
        MatchGameRequest request;
        request.set_idx(guest.account.id);
        request.set_gameid(terms.gameId);
        request.set_gametype(static_cast<GameType>(terms.mode));
        request.set_playernum(terms.seats);
        request.set_gamepay(terms.stake);
        request.set_isprivate(0);
        guest.hall.send(request);
        step();
    }

    // The ticket is given apart from the guest, so that a test can show someone else's. The host,
    // port and room are those of the guest's own match, and an earlier table connection is
    // replaced.
    void showTicket(Guest& guest, const std::string& ticket)
    {
        guest.table.emplace(guest.match().host(), guest.match().port());
        guest.table->send(ticketRequest<ClientDomino::TicketLoginRequest>(guest.account.id, ticket,
                                                                          guest.match().roomid()));
        step();
    }

    /// Takes Ann and Bob to one table, and gives their room.
    RaceRoom& seatBoth(const MatchTerms& terms)
    {
        logIn({&ann, &bob});
        askForMatch(ann, terms);
        askForMatch(bob, terms);
        advance(MATCHING_SECONDS);
        showTicket(ann, ann.match().token());
        showTicket(bob, bob.match().token());
        return *roomOf(ann);
    }

    // Gives null once the player has no room.
    RaceRoom* roomOf(const Guest& guest) { return servers().domino().roomOf<RaceRoom>(guest.account.id); }

    void move(Guest& guest)
    {
        // The s suffix keeps the zero bytes; as a plain literal the string would end before its
        // first byte.
        guest.table->sendBytes("\0\0\0\x1e"s);
        step();
    }

    void expectRefusal(const std::string& reason)
    {
        step();
        // Matches exactly one refusal, so one that an earlier request left behind fails here too.
        EXPECT_THAT(servers().takeRefusals(), ElementsAre(HasSubstr(reason)));
    }

    Guest ann = newGuest();
    Guest bob = newGuest();
};

TEST_F(HallServerTest, RefusesBadLoginsAndBadFramesAndGoesOnServing)
{
    LoginRequest forged = loginOf(ann.account.id, ann.account.token);
    forged.set_time("1725364800001");
    // Each login fails for one reason: a time changed after signing, a token of another player
    // under a correct signature, and the id of a bot, which nobody can log in as.
    const std::pair<LoginRequest, std::string> logins[] = {
        {forged, "signature is wrong"},
        {loginOf(ann.account.id, bob.account.token), "token is wrong"},
        {loginOf(servers().accounts().botIds().front(), ""), "no such player"},
    };
    for (const auto& [login, reason] : logins) {
        ann.hall.send(login);
        expectRefusal(reason);
        EXPECT_EQ(ann.hall.last<LoginResponse>().result(), FAILED);
    }
    ann.hall.send(FriendListRequest());
    expectRefusal("has not logged in");

    // Uses the connection that was refused four times, which must still be able to log in.
    logIn({&ann});
    EXPECT_EQ(ann.hall.last<LoginResponse>().info().money(), Accounts::STARTING_COINS);

    // Each frame breaks one rule. The second, for instance, announces nine bytes in its length
    // field but brings two, and the fourth's payload ends in 0x3c, the 60 that the refusal names.
    const std::pair<std::string, std::string> frames[] = {
        {"\x02\0"s, "shorter than"},
        {"\x09\0\0\x28\x08\x28"s, "length field"},
        {"\x02\0\0\x28\x08\xff"s, "payload is no FriendListRequest"},
        {"\x02\0\0\x28\x08\x3c"s, "says command 60"},
        {"\x02\0\0\x2b\x08\x2b"s, "lacks fromidx, toidx"},
        {"\x02\0\0\x32\x08\x32"s, "does not serve"},
    };
    for (const auto& [bytes, reason] : frames) {
        ann.hall.sendBytes(bytes);
        expectRefusal(reason);
    }
}

TEST_F(HallServerTest, ASecondLoginPutsTheFirstOut)
{
    logIn({&ann});
    // A second connection for the same account, as from another device.
    Guest again{ann.account, Wire(address, standin::HALL_PORT)};
    logIn({&again});

    EXPECT_EQ(ann.hall.last<OutGameResponse>().reason(), LOGIN_OTHER);
    EXPECT_FALSE(ann.hall.isOpen());
    EXPECT_EQ(again.hall.last<LoginResponse>().result(), SUCCESS);
}

TEST_F(HallServerTest, AFriendIsListedOnceWithTheProfileTheyLastSaved)
{
    logIn({&ann, &bob});
    AddFriendMsgRequest add;
    add.set_fromidx(bob.account.id);
    add.set_toidx(ann.account.id);
    bob.hall.send(add);
    // Adding the same friend again is no error, but must not list her twice.
    bob.hall.send(add);
    // The message names Bob as its sender and comes from Ann, so it is refused.
    ann.hall.send(add);
    expectRefusal("another player");

    PlayerInfoSetRequest edit;
    // Twenty characters, though 36 bytes in UTF-8, are accepted; the one added below makes 21 and
    // is refused, and the saved name stays.
    edit.set_nickname("ليلى ليلى ليلى ليلى!");
    ann.hall.send(edit);
    edit.set_nickname(edit.nickname() + "!");
    ann.hall.send(edit);
    expectRefusal("too long");

    bob.hall.send(FriendListRequest());
    step();
    const auto list = bob.hall.last<FriendListResponse>();
    ASSERT_EQ(list.playerlist_size(), 1);
    EXPECT_EQ(list.playerlist(0).nikename(), "ليلى ليلى ليلى ليلى!");
    EXPECT_NE(list.playerlist(0).placeid(), -1);
}

TEST_F(HallServerTest, LevelsAgreeWithTheGamesTable)
{
    ExpManager& table = *ExpManager::getInstance();
    // Without this a table that gives id 0 at once would end the loop before anything was
    // compared.
    ASSERT_EQ(table.getLevelData(0).id, 1);
    // Steps from level to level, as the experience at which one ends is the first of the next. The
    // upper bound is therefore tested one below it.
    for (LevelInfo level = table.getLevelData(0); level.id != 0;
         level = table.getLevelData(level.maxExperience)) {
        ASSERT_EQ(standin::Account{.experience = level.minExperience}.level(), level.id);
        ASSERT_EQ(standin::Account{.experience = level.maxExperience - 1}.level(), level.id);
    }
}

TEST_F(HallServerTest, ThoseWhoAskForTheSameMatchSitTogetherAndBotsTakeTheRest)
{
    Guest cat = newGuest();
    logIn({&ann, &bob, &cat});
    askForMatch(ann, DOMINO_FOR_FOUR);
    // The same game and seats for another stake, so Cat must not be put with Ann and Bob.
    askForMatch(cat, {DOMINO_GAME_ID, 0, 4, 2000});
    advance(1);
    askForMatch(bob, DOMINO_FOR_FOUR);
    advance(MATCHING_SECONDS);

    std::vector<int> gathered;
    for (const MatchGameInfoResponse& news : ann.hall.all<MatchGameInfoResponse>())
        gathered.push_back(news.player_size());
    // Ann is told of every arrival, beginning with her own, and the table fills one by one.
    EXPECT_THAT(gathered, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(ann.match().roomid(), bob.match().roomid());
    // The room is shared but the ticket is personal.
    EXPECT_NE(ann.match().token(), bob.match().token());
    EXPECT_NE(ann.match().roomid(), cat.match().roomid());
}

TEST_F(HallServerTest, RefusesAMatchThatIsNotOnOfferAndForgetsAPlayerWhoHasGone)
{
    logIn({&ann});
    // An unknown game, a mode that Domino lacks, Ludo for three and a mode that Ludo lacks.
    for (const MatchTerms& terms :
         {MatchTerms{10020, 0, 2, 500}, MatchTerms{DOMINO_GAME_ID, 2, 2, 500},
          MatchTerms{LUDO_GAME_ID, 0, 3, 500}, MatchTerms{LUDO_GAME_ID, 2, 2, 500}}) {
        askForMatch(ann, terms);
        expectRefusal("no such match");
    }
    {
        // Cat's connection closes at the end of this block while she still waits, and the step
        // after it lets the servers notice.
        Guest cat = newGuest();
        logIn({&cat});
        askForMatch(cat, DOMINO_FOR_TWO);
        askForMatch(cat, DOMINO_FOR_FOUR);
        expectRefusal("waiting for a match already");
    }
    step();
    askForMatch(ann, DOMINO_FOR_TWO);
    // Ann asks for the match Cat had waited for; a count of 2 would mean that Cat was still in
    // line.
    EXPECT_EQ(ann.hall.last<MatchGameInfoResponse>().player_size(), 1);
}

TEST_F(HallServerTest, ATicketSeatsItsOwnerOnceAndABotTakesTheSeatOfWhoeverDoesNotCome)
{
    logIn({&ann, &bob});
    askForMatch(ann, DOMINO_FOR_TWO);
    askForMatch(bob, DOMINO_FOR_TWO);
    // One second is enough, since two people fill both seats and no bot is needed.
    advance(1);

    showTicket(ann, bob.match().token());
    expectRefusal("ticket is wrong");
    EXPECT_EQ(ann.table->last<ClientDomino::LoginResponse>().result(), ClientDomino::FAILED);
    // The refused ticket left the connection open but without a seat, so a move on it is refused
    // too.
    move(ann);
    expectRefusal("no ticket");

    showTicket(ann, ann.match().token());
    // The stake has been taken by the time the player sits down.
    EXPECT_EQ(ann.table->last<ClientDomino::LoginResponse>().palyerinfo().money(),
              Accounts::STARTING_COINS - 500);
    // The game waits for Bob's seat, until the time for tickets has passed and a bot takes it.
    EXPECT_FALSE(roomOf(ann)->hasStarted);

    advance(standin::GameServer::TICKET_SECONDS);
    EXPECT_TRUE(roomOf(ann)->hasStarted);
    showTicket(bob, bob.match().token());
    expectRefusal("has run out");
}

TEST_F(HallServerTest, ATableEchoesChatAndPaysItsWinnerOnce)
{
    const RaceRoom& room = seatBoth(DOMINO_FOR_TWO);
    ClientDomino::GameRoomPlayerChatToAllRequestAndResponse line;
    line.set_idx(ann.account.id);
    line.set_roomid(room.id());
    line.set_msg("Good luck!");
    ann.table->send(line);
    // The line bears Ann's id, so Bob may not send it. Both tables then hold one copy, as the
    // sender gets her own line back.
    bob.table->send(line);
    expectRefusal("another player");
    for (const Guest* guest : {&ann, &bob})
        EXPECT_EQ(guest->table->all<decltype(line)>().size(), 1U);

    move(bob);
    // The first move has settled the match; the second must not pay again.
    move(bob);
    // Leaving after the end does not count as quitting. Bob is still at the table, which keeps the
    // room alive for the last check.
    ann.table.reset();
    step();

    // Two stakes of 500 make 1000, of which 95 percent are paid out.
    EXPECT_EQ(bob.account.coins, Accounts::STARTING_COINS - 500 + 950);
    EXPECT_EQ(ann.account.coins, Accounts::STARTING_COINS - 500);
    // The game, the matches won and the matches played.
    EXPECT_THAT(bob.account.recordOf(DOMINO_GAME_ID), testing::FieldsAre(DOMINO_GAME_ID, 1, 1));
    EXPECT_THAT(ann.account.recordOf(DOMINO_GAME_ID), testing::FieldsAre(DOMINO_GAME_ID, 0, 1));
    EXPECT_EQ(ann.account.experience, 5);
    EXPECT_THAT(room.leavers, IsEmpty());
}

TEST_F(HallServerTest, WhoeverQuitsLosesToABotAndTheRoomEndsWithItsLastPerson)
{
    const RaceRoom& room = seatBoth(DOMINO_FOR_FOUR);
    ClientDomino::QuitRoomRequest quit;
    quit.set_roomid(room.id());
    ann.table->send(quit);
    // Ann's connection is still open, but she has no seat any more: her move must not win the
    // match for her.
    move(ann);

    for (const Guest* guest : {&ann, &bob})
        EXPECT_EQ(guest->table->last<ClientDomino::QuitRoomResponse>().idx(), ann.account.id);
    EXPECT_THAT(room.leavers, ElementsAre(ann.account.id));
    EXPECT_FALSE(room.isSettled());
    // Her loss is recorded at once, though the others play on.
    EXPECT_THAT(ann.account.recordOf(DOMINO_GAME_ID), testing::FieldsAre(DOMINO_GAME_ID, 0, 1));

    // Only bots are left after this, so the room is removed and the reference to it must not be
    // used again.
    bob.table.reset();
    step();
    EXPECT_EQ(roomOf(bob), nullptr);
}

TEST(PrizeTest, FourPlayerLudoPaysTwoPlacesAndOtherGamesOne)
{
    const auto prizes = [](const MatchTerms& terms) {
        return std::array{prizeFor(terms, 0), prizeFor(terms, 1), prizeFor(terms, 2)};
    };
    EXPECT_THAT(prizes({LUDO_GAME_ID, 0, 2, 500}), ElementsAre(950, 0, 0));
    // Four stakes make 40,000,000, less 5 percent 38,000,000, shared 70 to 30. Stakes this high
    // also show that the sum is not cut short: 38,000,000 times 70 exceeds a 32-bit int.
    EXPECT_THAT(prizes({LUDO_GAME_ID, 0, 4, 10'000'000}), ElementsAre(26'600'000, 11'400'000, 0));
    EXPECT_THAT(prizes(DOMINO_FOR_FOUR), ElementsAre(1900, 0, 0));
}

} // namespace
