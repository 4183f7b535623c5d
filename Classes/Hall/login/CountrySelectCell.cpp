/*
 * Builds one row of the country list and keeps the rows exclusive without a shared owner. A tapped
 * row posts its key as SELECT_COUNTRY, and each row on the stage hears it and sets its own button.
 */
#include "Hall/login/CountrySelectCell.h"

#include "core/NotificationNames.h"
#include "core/account/CountryTable.h"

namespace {

constexpr Size ROW_SIZE{691, 80};
constexpr Size FLAG_SIZE{48, 30};

} // namespace

CountrySelectCell* CountrySelectCell::createCell(const std::string& key, const Value& country)
{
    return build<CountrySelectCell>(&CountrySelectCell::initCell, key, country);
}

bool CountrySelectCell::initCell(const std::string& key, const Value& country)
{
    Node* root = addChild(loadLayout("Hall/ui/login/panel/CountryCell.csb"));
    if (!root)
        return false;

    key_ = key;
    setSize(ROW_SIZE);
    root->setPosition(ROW_SIZE.centre());

    button_ = &root->child<Button>("cell");
    button_->onClick([this] { onClickCell(); });
    // The touch also goes on to the list behind, so a drag that begins on a row can still scroll.
    button_->setSwallowsTouches(false);
    CountryTable::showFlag(button_->child("icon_node"), country, FLAG_SIZE);
    button_->child<Text>("txt_name").setText(country["name"].asString());
    button_->child<Text>("txt_code").setText(country["code"].asString());
    return true;
}

void CountrySelectCell::onEnter()
{
    observe(notifications::SELECT_COUNTRY, [this](const Value& key) { onRecvSelected(key.asString()); });
}

void CountrySelectCell::onClickCell()
{
    button_->setEnabled(false);
    postNotification(notifications::SELECT_COUNTRY, key_);
}

// The tapped row hears its own notification too. Its key matches, so it stays disabled, while the
// others become free to tap.
void CountrySelectCell::onRecvSelected(const std::string& key)
{
    if (key != key_)
        button_->setEnabled(true);
}
