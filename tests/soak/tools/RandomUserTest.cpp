/*
 * Plays a user who taps, drags, types and fills in forms at random, with spells of proper play in
 * between. `roam` drives it: each round makes one move, lets time pass, counts the screens in
 * sight and may answer the platform's pending calls. Answers from the servers pass through
 * `onAnswer`, which notes the SMS code that `fillInForm` types later and may replace a login's
 * answer. `startAfresh` sets up the phone number and login state that the rounds until the next
 * start rely on.
 */
#include "soak/tools/RandomUserTest.h"

#include "Games/Domino/scenes/DMRoundLayer.h"
#include "Games/Ludo/offline/LDGameSceneLocal.h"
#include "Hall/login/PhoneCodePanel.h"
#include "Hall/utils/HallApi.h"
#include "Hall/utils/HallLoginInfo.h"
#include "core/services/LanguageInfo.h"
#include "soak/tools/Mutations.h"
#include "soak/tools/Screens.h"
#include "storage/Json.h"

namespace {

constexpr int MOVES_PER_START = 250;
/// The other starts pull the scene away from under whatever is going on.
constexpr int STARTS_PER_PROCESS = 9;
/// Random taps alone would hardly ever see the end of a round or a game.
constexpr int MOVES_PER_SPELL_OF_PLAY = 120;
/// The offline table has so many ways out that the user seldom stays for long.
constexpr int MOVES_PER_OFFLINE_SPELL = 30;
/// Random taps would hardly ever ask for a code, wait for it and type it in before the panel has gone; and
/// without the panel that follows, the soak would depend on luck to see it.
constexpr int MOVES_PER_CODE_ENTRY = 15;
/// Longer than the wiretap keeps an answer waiting.
constexpr float ANSWER_SECONDS = 2.5F;

// Runs to the next '&', or to the end for the last field: "areaCode" in "areaCode=86&mobile=1"
// starts at 9, ends at 11 and gives "86". The field must be in the form.
std::string formField(const std::string& form, const std::string& name)
{
    const std::size_t start = form.find(name + '=') + name.size() + 1;
    return form.substr(start, form.find('&', start) - start);
}

} // namespace

RandomUserTest::RandomUserTest()
{
    takesRefusals = true;
    // About one answer in three is late, by up to 2 seconds, so answers can arrive out of order or
    // after their screen has gone.
    wiretap.lateness = [](Chance& luck) { return luck.oneIn(3) ? luck.between(0, 2) : 0; };
    wiretap.onAnswer = std::bind_front(&RandomUserTest::onAnswer, this);
}

void RandomUserTest::roam(const std::function<bool()>& isDone)
{
    for (int moves = 0; !isDone() && !HasFailure(); ++moves) {
        // True for move 0 as well, so the client is always launched before the first move.
        if (moves % MOVES_PER_START == 0)
            startAfresh();
        makeMove();
        count("taps, drags and keys");
        step(chance.pick({FRAME, 0.1F, 0.25F, 0.25F}));
        if (chance.oneIn(4))
            recordFrame();
        countScreens();
        answerPlatform();
        const bool isOffline = sceneAs<LDGameSceneLocal>() != nullptr;
        if (isAtTable() && chance.oneIn(isOffline ? MOVES_PER_OFFLINE_SPELL : MOVES_PER_SPELL_OF_PLAY))
            playProperly();
        if (!all<PhoneCodePanel>().empty() && chance.oneIn(MOVES_PER_CODE_ENTRY))
            enterCode();
    }
}

// Plays for up to 15 or 1000 turns, unless the table goes or `playOn` reports an end. Half the
// spells stop once a round's result shows, which leaves that layer to the random taps.
void RandomUserTest::playProperly()
{
    const bool stopsAtRoundEnd = chance.oneIn(2);
    for (int spells = chance.pick({15, 1000}); spells > 0 && isAtTable() && !playOn(2); --spells) {
        if (stopsAtRoundEnd && !all<DMRoundLayer>().empty())
            break;
    }
    countScreens();
}

void RandomUserTest::startAfresh()
{
    // The counter goes up on every start, while the restart and the new screen size come only on
    // each ninth.
    if (starts_++ % STARTS_PER_PROCESS == 0) {
        restartClient();
        keepPicturesLoaded();
        setScreen(chance.pick(ALL_SCREENS));
    }
    count("starts from the login");
    LanguageInfo::getInstance()->setLanguage(static_cast<LanguageInfo::Language>(starts_ % 2));
    // The clock only moves forward, by 0 to 23 hours.
    now += std::chrono::hours(chance.below(24));
    phoneNumber_ = std::to_string(13'800'000'000 + starts_);

    // Drawn once for each start and read again in `onAnswer`. When it is set the saved token
    // always goes and the device is new; otherwise this happens half the time.
    mustChooseLogin_ = chance.oneIn(5);
    if (mustChooseLogin_ || chance.oneIn(2)) {
        player().removeToken();
        activity.deviceId = "device-" + std::to_string(starts_);
    }
    launch();
}

void RandomUserTest::onAnswer(const HttpRequest& request, HttpResponse answer,
                              const Wiretap::Delivery& delivery)
{
    // The code is looked up by the area and number in the request itself, so it matches whatever
    // was typed into the form.
    if (request.url.ends_with(calls::SEND_SMS_CODE.path))
        smsCode_ =
            servers().smsCode({formField(request.body, "areaCode"), formField(request.body, "mobile")});
    // `answer` is a copy, so its body can be exchanged before it is delivered.
    if (request.url.ends_with(calls::VISITOR_LOGIN.path) && mustChooseLogin_)
        answer.body = toJson(Value::dictionary({{"resultCode", HallLoginInfo::CODE_CHOOSE_LOGIN}}));
    deliver(request.url, answer, delivery);
}

void RandomUserTest::makeMove()
{
    // Out of 20: one tap anywhere, two drags, one use of the keyboard, two forms and 14 taps on
    // controls. While a field has the focus, 3 to 7 all go to the keyboard and no form is filled
    // in.
    const int kind = chance.below(20);
    if (kind < 1)
        tapAt(anyPoint());
    else if (kind < 3)
        dragAnywhere();
    else if (kind < 4 || (kind < 8 && stage().keyboard().focused()))
        useKeyboard();
    else if (kind < 6)
        fillInForm(chance.oneIn(4));
    else
        tapAnyControl();
}

void RandomUserTest::dragAnywhere()
{
    // There may be no control to find; the drag then starts at any point.
    const Node* control = anyControl();
    const Vec2 from = control && chance.oneIn(2) ? control->worldBounds().centre() : anyPoint();
    if (chance.oneIn(6))
        stage().turnWheel(from, chance.between(-20, 20));
    else
        drag(from, anyPoint(), chance.between(0, 0.1F));
}

void RandomUserTest::useKeyboard()
{
    if (chance.oneIn(2))
        type(awkwardText(chance));
    else
        press(static_cast<Key>(chance.below(static_cast<int>(Key::Escape) + 1)));
}

void RandomUserTest::fillInForm(bool isPassword)
{
    std::vector<Handle<TextField>> fields;
    for (TextField* field : all<TextField>()) {
        if (field->isShown() && isReachable(*field))
            fields.push_back(handleOf(*field));
    }
    if (fields.empty())
        tapAnyControl();
    for (const auto& field : fields) {
        tap(*field);
        // Backspace deletes before the cursor, so the cursor goes to the end first.
        stage().keyboard().pressKey(Key::End);
        for (std::size_t left = field->text().size(); left > 0; --left)
            stage().keyboard().pressKey(Key::Backspace);
        // The first field takes the phone number and all others the code, unless the form is
        // treated as a password form.
        type(isPassword ? "secret123" : field == fields.front() ? phoneNumber_ : smsCode_);
    }
}

// The first filling gives the number for which the code is requested. Only after the wait has
// `onAnswer` stored the new code, so the form is filled in again before it is confirmed.
void RandomUserTest::enterCode()
{
    fillInForm(false);
    tapIfShown("btn_code");
    wait(ANSWER_SECONDS);
    fillInForm(false);
    tapIfShown("btn_confirm");
    wait(ANSWER_SECONDS);
    countScreens();
}

void RandomUserTest::answerPlatform()
{
    if (!chance.oneIn(10))
        return;
    if (!activity.purchases.empty())
        activity.completePurchase();
    // std::erase removes the call and tells whether there was one, so a login is completed only if
    // it was asked for, and once.
    if (std::erase(activity.calls, "facebookLogin") > 0)
        activity.completeFacebookLogin(std::to_string(chance.below(1000)));
}

void RandomUserTest::countScreens() const
{
    for (const Node* each : all<Node>()) {
        if (each->isShown())
            countIfScreen(*each);
    }
}
