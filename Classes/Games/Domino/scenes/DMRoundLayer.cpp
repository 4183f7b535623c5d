/*
 * Shows a round's result on a panel loaded from a layout. Building it finds the rows by name,
 * plays the sound and starts a countdown; setRoundItem() then fills the rows with names, scores
 * and the tiles of each line, which slide into place. The countdown is for show: reaching zero
 * closes nothing.
 */
#include "Games/Domino/scenes/DMRoundLayer.h"

#include "Games/Domino/scenes/DMResultCardItem.h"
#include "Games/Domino/table/DMTileFace.h"
#include "core/services/LanguageInfo.h"
#include "core/services/SoundManager.h"
#include "core/utils/TextUtils.h"

namespace {

constexpr size_t TILES_IN_A_LINE = 7;
constexpr float TILE_SCALE = 0.3F;
constexpr Size TILE = DM_TILE_SIZE * TILE_SCALE;
constexpr float TILE_GAP = 2;
constexpr float TOP_MARGIN = 10;
constexpr Vec2 SLIDE{100, 0};
constexpr float SLIDE_SECONDS = 0.5F;

Vec2 placeOfTile(size_t index, size_t count, float areaHeight)
{
    const float x = (TILE.width + TILE_GAP) * static_cast<float>(index % TILES_IN_A_LINE);
    if (count <= TILES_IN_A_LINE)
        return {x, areaHeight / 3};
    const size_t line = index / TILES_IN_A_LINE;
    return {x, areaHeight - TOP_MARGIN - TILE.height - (TILE.height + TILE_GAP) * static_cast<float>(line)};
}

// In Arabic the number is put before the translated word; otherwise the English word is used as it
// stands.
std::string titleOf(int round)
{
    const LanguageInfo& language = *LanguageInfo::getInstance();
    const std::string number = std::to_string(round);
    return language.isArabic() ? number + "   " + language.getStringByKey("ROUND") : "ROUND   " + number;
}

} // namespace

bool DMRoundLayer::initWithRows(const std::string& layout, DMGAME_NUM rows)
{
    if (!initWithCsbPath(layout))
        return false;

    sheet_ = &panelChild("panel");
    for (int row = 0; row < static_cast<int>(rows); ++row)
        itemList_.push_back(&sheet_->child("item_" + std::to_string(row)));
    setLanguage();
    SoundManager::getInstance()->playEffect(SoundManager::EffectName::ROUND_END);
    // Shown at once, because the timer's first tick already lowers the 3 to 2.
    showCountdown();
    every(1, [this] { updateCustom(); });
    return true;
}

void DMRoundLayer::setLanguage()
{
    const LanguageInfo& language = *LanguageInfo::getInstance();
    for (Node* row : itemList_) {
        language.setTitleString(row->child<Text>("score"));
        language.setTitleString(row->child<Text>("total"));
    }
    language.setTitleString(sheet_->child<Text>("nextRoundTxt"));
}

void DMRoundLayer::updateCustom()
{
    countdown_ = std::max(0, countdown_ - 1);
    showCountdown();
}

void DMRoundLayer::showCountdown()
{
    sheet_->child<Text>("nextRoundTime").setText(std::to_string(countdown_) + " s");
}

void DMRoundLayer::setRoundItem(const std::vector<DM_ROUND_INFO>& lines, int round, int /*winnerRoundScore*/)
{
    sheet_->child<Text>("roundTxt").setText(titleOf(round));
    // The panel has one place for exp and takes it from the first line, so the caller's order
    // matters. Calling front() on an empty list would be undefined.
    if (!lines.empty())
        sheet_->child<Text>("expTxt").setText(signedAmountText(lines.front().exp));
    // Two lines on a panel of four rows leave the last two rows as they were.
    for (size_t row = 0; row < std::min(lines.size(), itemList_.size()); ++row)
        fillRow(*itemList_[row], lines[row]);
}

void DMRoundLayer::fillRow(Node& row, const DM_ROUND_INFO& line)
{
    row.child<Text>("nameTxt").setText(line.nickName);
    row.child("bg0").child<Text>("scoreTxt").setText(std::to_string(line.roundScore));
    row.child("bg1").child<Text>("totalTxt").setText(std::to_string(line.total));
    createRoundCard(line, row.child("cardList"));
}

void DMRoundLayer::createRoundCard(const DM_ROUND_INFO& line, Node& cardList)
{
    // Lets a row be filled again without piling new tiles on the old ones.
    cardList.removeAllChildren();
    for (size_t index = 0; index < line.dominoIds.size(); ++index) {
        const Vec2 place = placeOfTile(index, line.dominoIds.size(), cardList.size().height);
        // A tile that cannot be made leaves a gap, since the others keep the places of their own
        // indexes.
        if (Node* tile = cardList.addChild(DMResultCardItem::createWithInfo(line.dominoIds[index]))) {
            tile->setAnchor({0, 0}).setScale(TILE_SCALE).setPosition(place + SLIDE);
            tile->runAction(act::moveTo(SLIDE_SECONDS, place));
        }
    }
}
