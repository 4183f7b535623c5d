/*
 * Times how long the hall and each of its panels take from creation to being drawn. A table pairs
 * every panel's name with a function that builds it, and each entry becomes a measurement of its
 * own. The panels and the list of 200 saved games share one timing routine, which draws a fresh
 * hall before its clock starts; the hall is timed by itself. The figures are medians over the
 * rounds.
 */
#include "Games/Domino/scenes/DMDrewFourRoundLayer.h"
#include "Games/Domino/table/DMExitLayer.h"
#include "Games/Ludo/offline/LDLeaveLocalPanel.h"
#include "Games/Ludo/offline/LDLocalRecordPanel.h"
#include "Games/Ludo/offline/LDLocalRoomPanel.h"
#include "Games/Ludo/offline/OfflineLudoTest.h"
#include "Games/Ludo/online/LDRoomCreatePanel.h"
#include "Hall/events/HallEventPanel.h"
#include "Hall/events/HallSignPanel.h"
#include "Hall/events/OnLineOpenPanel.h"
#include "Hall/events/OnLineRaisePanel.h"
#include "Hall/events/OnLineRewardPanel.h"
#include "Hall/login/CountrySelectPanel.h"
#include "Hall/login/PhoneCodePanel.h"
#include "Hall/login/PhoneLoginPanel.h"
#include "Hall/login/PrivacyPolicyPanel.h"
#include "Hall/login/SetPwdPanel.h"
#include "Hall/profile/HallBasicInfoPanel.h"
#include "Hall/profile/HeadSelectPanel.h"
#include "Hall/settings/ChooseLanguagePanel.h"
#include "Hall/settings/FaqPanel.h"
#include "Hall/settings/FeedbackPanel.h"
#include "Hall/settings/HallSettingPanel.h"
#include "Hall/shop/ShopView.h"
#include "Hall/social/HallSocialPanel.h"
#include "Hall/utils/protobuf/GameHall.pb.h"
#include "Measurements.h"
#include "core/panels/GameResultPanel.h"
#include "core/panels/GameRulePanel.h"
#include "core/panels/GameUserInfoPanel.h"
#include "harness/Display.h"
#include "harness/Samples.h"

namespace {

constexpr int ROUNDS = 7;
constexpr int ABOVE_THE_HALL = 1000;

// Holds a function and not a finished node, because the panel has to be built anew in each round,
// after the restart and inside the timing.
struct Panel {
    std::string name;
    std::function<Node*()> create;
};

// Fills the shop with twelve goods, odd ids as jewels and even ones as coins: id 3 is a jewel item
// with num 3000 and price 597. The filling is part of the measured time, since the whole function
// runs under the clock.
Node* createShop()
{
    std::vector<ShopGoods> goods;
    for (int id = 1; id <= 12; ++id)
        goods.push_back({.id = id, .type = id % 2 == 0 ? COIN : JEWEL, .num = id * 1000, .price = id * 199});
    ShopView* shop = ShopView::createWithCsb();
    shop->setShopListData(goods);
    return shop;
}

// Gives the result panel a Ludo round with four players, so that its rows are built within the
// timing too. Only the names are set; the players' other fields keep their defaults.
Node* createResult()
{
    GameResultPanel* result = GameResultPanel::createWithResultInfo(LUDO_GAME_ID, 500, 4, 0);
    std::vector<LD_PLAYER_INFO> players;
    for (const char* name : {"Amira", "Ben", "Chloe", "Dawud"})
        players.push_back({.nikeName = name});
    result->setLudoRoundItem(1330, 570, players);
    return result;
}

// Functions that need no arguments stand here directly, and the others are wrapped in lambdas that
// fix them. A new panel needs just an entry here to be measured. Its name should be unique, as it
// labels both the benchmark and the figure.
std::vector<Panel> everyPanel()
{
    return {
        {"country chooser", CountrySelectPanel::createPanel},
        {"phone login", [] { return PhoneLoginPanel::createPanel(false); }},
        {"SMS code", [] { return PhoneCodePanel::createWithType(CODE_TYPE::SIGN_UP, false); }},
        {"password",
         [] { return SetPwdPanel::createWithInfo("1", "1", "5", CODE_TYPE::SIGN_UP, "1", false); }},
        {"terms", PrivacyPolicyPanel::createPanel},
        {"settings", HallSettingPanel::createPanel},
        {"language", ChooseLanguagePanel::createPanel},
        {"FAQ", FaqPanel::createPanel},
        {"feedback", FeedbackPanel::createPanel},
        {"profile", HallBasicInfoPanel::createPanel},
        {"avatars", HeadSelectPanel::createPanel},
        {"shop", createShop},
        {"friends", HallSocialPanel::createPanel},
        {"events", HallEventPanel::createPanel},
        {"sign-in", [] { return HallSignPanel::createWithCsb(true); }},
        {"chest", OnLineOpenPanel::createWithCsb},
        {"chest upgrade", OnLineRaisePanel::createWithCsb},
        {"chest reward", OnLineRewardPanel::createWithCsb},
        {"offline room", LDLocalRoomPanel::createPanel},
        {"leave offline game", LDLeaveLocalPanel::createPanel},
        {"Ludo room", [] { return LDRoomCreatePanel::createWithNum(4); }},
        {"leave Domino game", DMExitLayer::createWithCsb},
        {"Domino round", DMDrewFourRoundLayer::createWithCsb},
        {"rules", [] { return GameRulePanel::createPanel(LUDO_GAME_ID, 0); }},
        {"player card", [] { return GameUserInfoPanel::createPanel(LUDO_GAME_ID, {.nikeName = "Omar"}); }},
        {"result", createResult},
    };
}

/// Each round begins as a new process does, with no layout and no picture cached.
class Openings : public OfflineLudoTest {
public:
    Figures hall(benchmark::State& state)
    {
        Samples times;
        for (auto _ : state) {
            restart();
            // The clock starts after the restart, so clearing up the previous round is not
            // counted, but creating the scene, running it and drawing it for the first time are.
            const Stopwatch watch;
            run(HallScene::create());
            display_.show();
            times.add(watch.milliseconds());
        }
        return {{"Building and drawing the hall", times.median(), "ms", 100}};
    }

    Figures panel(benchmark::State& state, const Panel& panel)
    {
        return {{"Opening " + panel.name, open(state, panel.create), "ms", 50}};
    }

    Figures savedGames(benchmark::State& state)
    {
        // Kept once, ahead of the rounds, so the games have to outlast the restart that begins
        // each round. All 200 hold the same position and differ in name, from Game 0 to Game 199.
        for (int game = 0; game < 200; ++game)
            keep("Game " + std::to_string(game), positionOf(4));
        return {{"Opening 200 saved games", open(state, LDLocalRecordPanel::createPanel), "ms", 100}};
    }

private:
    /// The milliseconds from nothing to the panel drawn in its place. Its slide is passed over, so that
    /// all it shows is rasterised and uploaded inside the timing.
    double open(benchmark::State& state, const std::function<Node*()>& create)
    {
        constexpr float slideSeconds = 0.5F;
        Samples times;
        for (auto _ : state) {
            restart();
            // The hall is built and drawn before the clock starts, so neither its own cost nor
            // that of anything it has already loaded for the panel is counted.
            run(HallScene::create());
            display_.show();

            const Stopwatch watch;
            show(create(), ABOVE_THE_HALL);
            // One step of half a second moves the panel to its place without waiting for real
            // time, so the figure holds work and not the length of the slide.
            step(slideSeconds);
            // This drawing is part of what is timed. The check keeps a panel that draws nothing
            // from passing as a very quick one.
            require(display_.show(), "nothing appears");
            times.add(watch.milliseconds());
        }
        return times.median();
    }

    Display display_;
};

} // namespace

Measurements openingMeasurements()
{
    Measurements all{measurement("open/hall", ROUNDS, &Openings::hall),
                     measurement("open/saved games", ROUNDS, &Openings::savedGames)};
    // The entry "shop", for example, becomes the benchmark "open/shop", and its figure is called
    // "Opening shop".
    for (const Panel& panel : everyPanel())
        all.push_back(measurement("open/" + panel.name, ROUNDS, &Openings::panel, panel));
    return all;
}
