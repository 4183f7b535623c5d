/*
 * Shows how a Ludo or Domino game ended and leads on to another match or to the hall.
 * `initWithResultInfo` hides the parts that depend on the game or the result, and then
 * `setLudoRoundItem` or `setDominoItem` shows its own and fills the rows. Both pass through
 * `showRows`, which shortens the sheet from its present height, so only one of them may be called,
 * and only once. The buttons and the timeout all end in `leaveFor`.
 */
#include "core/panels/GameResultPanel.h"

#include "Games/Domino/scenes/DMMatchScene.h"
#include "Games/Domino/utils/DMPlayerManager.h"
#include "Games/Ludo/online/LDMatchScene.h"
#include "Hall/lobby/HallScene.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/services/LanguageInfo.h"
#include "core/services/SoundManager.h"
#include "core/utils/TextUtils.h"
#include "core/widgets/NetSprite.h"
#include "scene/Sprite.h"

namespace {

constexpr const char* BACK_BUTTON = "backBtn";
constexpr const char* AGAIN_BUTTON = "againBtn";
constexpr const char* LUDO_NAME = "ludoNameTxt";
constexpr const char* DOMINO_NAME = "nameTxt";
constexpr const char* SCORE = "totalNum";
constexpr const char* SCORE_CAPTION = "totalTxt";
constexpr const char* GOLD_AMOUNT = "goldTxt";

constexpr const char* WIN_PICTURE = "Games/common/panel/title_win.png";
constexpr const char* WIN_RAYS = "Games/common/panel/rays.png";
constexpr const char* LOSE_PICTURE = "Games/common/panel/title_lose.png";

constexpr float SECONDS_TO_CHOOSE = 10;
constexpr int DOMINO_EXP = 5;

constexpr float TITLE_START_SCALE = 0.6F;
constexpr float TITLE_PEAK_SCALE = 1.08F;
constexpr float TITLE_POP_SECONDS = 0.18F;
constexpr float RAYS_DEGREES_A_SECOND = 18;

void showPrize(Node& box, const char* label, int amount)
{
    box.setVisible(true).child<Text>(label).setText(signedAmountText(amount));
}

void showAvatar(Node& row, const std::string& faceUrl, bool isOwn)
{
    NetSprite::addTableAvatar(row.child("head"), faceUrl);
    row.child("guangquan").setVisible(isOwn);
}

// May be null, so the result is checked before each use.
const DMPlayerInfo* playerOf(const DM_ROUND_INFO& line)
{
    return DMPlayerManager::getInstance()->getPlayerMessage(line.playerId);
}

// Goes by the manager's record of the player; a line whose player it does not know counts as
// someone else's.
bool isOwn(const DM_ROUND_INFO& line)
{
    const DMPlayerInfo* player = playerOf(line);
    return player && player->getIsMy();
}

bool isOwn(const LD_PLAYER_INFO& player)
{
    return player.idx == PlayerLoginInfo::getInstance()->getIdx();
}

} // namespace

GameResultPanel* GameResultPanel::createWithResultInfo(int gameId, int bet, int players, int model)
{
    return build<GameResultPanel>(&GameResultPanel::initWithResultInfo, gameId, bet, players, model);
}

bool GameResultPanel::initWithResultInfo(int gameId, int bet, int players, int model)
{
    if (!initWithCsbPath("Games/common/panel/GameResultPanel.csb"))
        return false;

    gameId_ = gameId;
    bet_ = bet;
    players_ = players;
    model_ = model;

    sheet_ = &panelChild("panel");
    const auto hidden = [this](std::string_view name) { return &sheet_->child(name).setVisible(false); };
    winTitle_ = hidden("wintitle");
    loseTitle_ = hidden("losetitle");
    dominoGoldBox_ = hidden("dominogoldbg");
    dominoExpBox_ = hidden("dominoexpbg");
    ludoFirstBox_ = hidden("ludofirstbg");
    ludoSecondBox_ = hidden("ludosecondbg");
    // The layout must hold a child for each row, named from "item_0" upwards.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i] = hidden("item_" + std::to_string(i));
    for (const char* name : {BACK_BUTTON, AGAIN_BUTTON}) {
        auto& button = sheet_->child<Button>(name);
        button.onClick([this, &button] { clickCallBack(button); });
    }
    setLanguage();

    SoundManager::getInstance()->playEffect(SoundManager::EffectName::CHEER);
    // Whoever chooses nothing for 10 seconds goes to the hall, whose scene is created only at that
    // moment.
    after(SECONDS_TO_CHOOSE, [this] { leaveFor(HallScene::create()); });
    return true;
}

void GameResultPanel::setLanguage()
{
    const LanguageInfo& language = *LanguageInfo::getInstance();
    // Runs while all rows are still hidden and covers each of them, as the number of players is
    // not known yet.
    for (Node* row : rows_)
        language.setTitleString(row->child<Text>(SCORE_CAPTION));
    for (const char* button : {BACK_BUTTON, AGAIN_BUTTON})
        language.setTitleString(sheet_->child(button).child<Text>("title"));
}

// The winner must come first in `players`: the front entry alone decides between the two titles,
// and an empty list shows the losing one.
void GameResultPanel::setLudoRoundItem(int firstPrize, int secondPrize, std::vector<LD_PLAYER_INFO> players)
{
    // Cut to the number of rows, so that `i` is a valid index into both lists below.
    players.resize(showRows(players.size()));
    showTitle(!players.empty() && isOwn(players.front()));
    showPrize(*ludoFirstBox_, GOLD_AMOUNT, firstPrize);
    showPrize(*ludoSecondBox_, GOLD_AMOUNT, secondPrize);

    for (std::size_t i = 0; i < players.size(); ++i) {
        Node& row = *rows_[i];
        // Both games share the same rows, so the texts that only Domino uses have to be hidden
        // here.
        for (const char* dominoOnly : {DOMINO_NAME, SCORE, SCORE_CAPTION})
            row.child(dominoOnly).setVisible(false);
        row.child<Text>(LUDO_NAME).setText(players[i].nikeName);
        showAvatar(row, players[i].faceUrl, isOwn(players[i]));
    }
}

// As for Ludo, the winner's line must come first, since it decides the title.
void GameResultPanel::setDominoItem(std::vector<DM_ROUND_INFO> lines, int /*roundNum*/, int gold,
                                    int /*winnerExp*/)
{
    lines.resize(showRows(lines.size()));
    showTitle(!lines.empty() && isOwn(lines.front()));
    showPrize(*dominoGoldBox_, GOLD_AMOUNT, gold);
    showPrize(*dominoExpBox_, "expTxt", DOMINO_EXP);

    for (std::size_t i = 0; i < lines.size(); ++i) {
        Node& row = *rows_[i];
        row.child(LUDO_NAME).setVisible(false);
        row.child<Text>(DOMINO_NAME).setText(lines[i].nickName);
        row.child<Text>(SCORE).setText(std::to_string(lines[i].total));
        // The line itself carries no picture, so the avatar's address comes from the manager, or
        // is empty for an unknown player.
        const DMPlayerInfo* player = playerOf(lines[i]);
        showAvatar(row, player ? player->getFaceUrl() : "", isOwn(lines[i]));
    }
}

void GameResultPanel::showTitle(bool hasWon)
{
    // The titles are large pictures, so only the one shown is loaded.
    Node& title = (hasWon ? winTitle_ : loseTitle_)->setVisible(true).setScale(TITLE_START_SCALE);
    title.child<Sprite>("picture").setFile(hasWon ? WIN_PICTURE : LOSE_PICTURE);
    // The title grows from 0.6 to 1.08 of its size and settles at 1, in two steps of 0.18 seconds
    // each.
    title.runAction(act::sequence(act::scaleTo(TITLE_POP_SECONDS, TITLE_PEAK_SCALE, act::Ease::SineOut),
                                  act::scaleTo(TITLE_POP_SECONDS, 1, act::Ease::SineInOut)));
    // The rays are optional: a title without such a sprite is shown without them.
    if (auto* rays = dynamic_cast<Sprite*>(title.findChild("rays"))) {
        rays->setFile(WIN_RAYS);
        // At 18 degrees a second a full turn takes 20 seconds.
        rays->runAction(act::repeatForever(act::rotateBy(1, RAYS_DEGREES_A_SECOND)));
    }
}

// Returns how many rows are shown, which is `count` or, if that is larger, the number of rows
// there are.
std::size_t GameResultPanel::showRows(std::size_t count)
{
    count = std::min(count, rows_.size());
    for (std::size_t i = 0; i < count; ++i)
        rows_[i]->setVisible(true);
    // Positive because y grows upwards and row 0 lies above row 1. With rows 100 apart and two of
    // them unused, the sheet loses 200; with none unused it keeps its height.
    const float rowPitch = rows_[0]->position().y - rows_[1]->position().y;
    closeUp(rowPitch * static_cast<float>(rows_.size() - count));
    return count;
}

/// Shortens the sheet about its middle: the title and the rows move down, and what lies below them up.
void GameResultPanel::closeUp(float spareHeight)
{
    Node& ground = sheet_->child("ground");
    // The ground changes its size but not its position, so with a central anchor each edge comes
    // in by half of the spare height, just as far as the other children move.
    ground.setSize({ground.size().width, ground.size().height - spareHeight});

    // Noted before the loop, which moves the last row as well. If that row dropped from 300 to
    // 200, a button at 250 would no longer count as below it and would move down instead of up.
    const float lastRowY = rows_.back()->position().y;
    for (const auto& child : sheet_->children()) {
        const float y = child->position().y;
        // The last row is not below itself, so it moves down with the title and the other rows.
        // Hidden rows move too, which keeps the spacing even.
        if (child.get() != &ground)
            child->setY(y < lastRowY ? y + spareHeight / 2 : y - spareHeight / 2);
    }
}

// Told apart by name: the again button starts a new match, and the other one goes to the hall.
void GameResultPanel::clickCallBack(const Node& button)
{
    leaveFor(button.name() == AGAIN_BUTTON ? createMatchScene() : HallScene::create());
}

// Asks for a match with the bet, the number of players and the model that the panel was created
// with. Each id other than Ludo's leads to Domino.
Scene* GameResultPanel::createMatchScene() const
{
    if (gameId_ == LUDO_GAME_ID)
        return LDMatchScene::createWithInfo(bet_, LDGAME_NUM{players_}, LDGAME_MODEL{model_}, 0);
    return DMMatchScene::createWithInfo(bet_, DMGAME_NUM{players_}, DMGAME_MODEL{model_}, 0);
}

void GameResultPanel::leaveFor(Scene* next)
{
    // This may destroy the panel, so no member may be used from here on. The next scene is
    // therefore created by the caller, while `bet_`, `players_` and `model_` can still be read.
    removeFromParent();
    stage().replaceScene(next);
}
