/*
 * Shows one cell of the stake table, with `model_` as its row and `level_` as its column. The
 * buttons move the level by one, `setModel` changes the row, and each of them ends in `setNum`,
 * which brings buttons, amount and coin into line with the two indices.
 */
#include "core/widgets/AddReduceButtonGroupBox.h"

namespace {

constexpr int TOP_LEVEL = LD_BET_LEVELS - 1;
constexpr float ROW_Y = 69;
constexpr float REDUCE_X = 134;
constexpr float ADD_X = 536;
constexpr float FONT_SIZE = 50;
/// How much of the amount's excess over the coin's width lies left of the middle.
constexpr float LEFT_SHARE = 0.4F;
constexpr float COIN_GAP = 10;

} // namespace

AddReduceButtonGroupBox* AddReduceButtonGroupBox::createBox(int level, LDGAME_MODEL model)
{
    return build<AddReduceButtonGroupBox>(&AddReduceButtonGroupBox::initBox, level, model);
}

bool AddReduceButtonGroupBox::initBox(int level, LDGAME_MODEL model)
{
    // A level from outside is brought into the row, as `getCurrNum` throws beyond it.
    level_ = std::clamp(level, 0, TOP_LEVEL);

    reduceButton_ = &add<Button>("Games/Ludo/match/btn_reduce.png");
    reduceButton_->setName("btn_reduce").setPosition({REDUCE_X, ROW_Y});
    reduceButton_->onClick([this] { onClickReduce(); });
    addButton_ = &add<Button>("Games/Ludo/match/btn_add.png");
    addButton_->setName("btn_add").setPosition({ADD_X, ROW_Y});
    addButton_->onClick([this] { onClickAdd(); });

    amount_ = &add<Label>("", FONT_SIZE);
    amount_->setName("txt_stake").setAnchor({0, 0.5F}).setY(ROW_Y);
    coin_ = &add<Sprite>("Games/Ludo/match/coins.png");
    coin_->setAnchor({1, 0.5F}).setY(ROW_Y);

    // Comes last, because `setNum` uses both buttons, the label and the coin.
    setModel(model);
    return true;
}

int AddReduceButtonGroupBox::getCurrNum() const
{
    return LD_ROOM_BET_TABLE.at(static_cast<std::size_t>(model_)).at(static_cast<std::size_t>(level_));
}

void AddReduceButtonGroupBox::setModel(LDGAME_MODEL model)
{
    model_ = model;
    setNum();
}

void AddReduceButtonGroupBox::onClickAdd()
{
    // Needs no bound of its own: `setNum` disables this button at the top level, and the other one
    // at 0.
    ++level_;
    setNum();
}

void AddReduceButtonGroupBox::onClickReduce()
{
    --level_;
    setNum();
}

void AddReduceButtonGroupBox::setNum()
{
    reduceButton_->setEnabled(level_ != 0);
    addButton_->setEnabled(level_ != TOP_LEVEL);
    amount_->setText(std::to_string(getCurrNum()));
    // Centres amount and coin roughly as a pair. The middle is 335; an amount 100 wide with a coin
    // 50 wide starts at 335 - 0.4 * 50 = 315. The coin is anchored at its right edge, which lands
    // at 305.
    amount_->setX((REDUCE_X + ADD_X) / 2 - LEFT_SHARE * (amount_->size().width - coin_->size().width));
    coin_->setX(amount_->position().x - COIN_GAP);
}
