/*
 * Lets the player pick a country in two steps. A row's SELECT_COUNTRY only records the key and
 * frees the confirm button; confirming posts SELECTED_COUNTRY with the country's data and closes
 * the panel.
 */
#include "Hall/login/CountrySelectPanel.h"

#include "Hall/login/CountrySelectCell.h"
#include "core/NotificationNames.h"
#include "core/account/CountryTable.h"
#include "core/services/LanguageInfo.h"

CountrySelectPanel* CountrySelectPanel::createPanel()
{
    return build<CountrySelectPanel>(&CountrySelectPanel::initPanel);
}

bool CountrySelectPanel::initPanel()
{
    if (!initWithCsbPath("Hall/ui/login/panel/CountrySelectPanel.csb"))
        return false;

    Node& sheet = panelChild("panel");
    sheet.child<Button>("btn_back").onClick([this] { onClickBack(); });
    confirmButton_ = &sheet.child<Button>("btn_confirm");
    confirmButton_->onClick([this] { onClickConfirm(); });
    // Confirming stays off until a row has been chosen, so onClickConfirm has a key to look up.
    confirmButton_->setEnabled(false);
    setLanguage();
    listCountries(sheet.child<ListView>("list_view"));
    return true;
}

void CountrySelectPanel::setLanguage()
{
    LanguageInfo::getInstance()->adaptSheet(panelChild("panel"));
}

void CountrySelectPanel::listCountries(ListView& list)
{
    list.setScrollBarEnabled(false);
    countries_ = CountryTable::load();
    // The dictionary's key becomes the row's key, by which the country is found again later.
    // Entries that are not dictionaries get no row.
    for (const auto& [key, country] : countries_.asDictionary()) {
        if (country.isDictionary())
            list.addItem(CountrySelectCell::createCell(key, country));
    }
}

void CountrySelectPanel::onEnter()
{
    PanelView::onEnter();
    observe(notifications::SELECT_COUNTRY, [this](const Value& key) { onRecvSelected(key.asString()); });
}

void CountrySelectPanel::onRecvSelected(const std::string& key)
{
    selectedKey_ = key;
    confirmButton_->setEnabled(true);
}

void CountrySelectPanel::onClickConfirm()
{
    Value country = countries_[selectedKey_];
    // The key is not taken from the country's own fields, so it is added as "countryId" for
    // whoever receives the choice.
    country.set("countryId", selectedKey_);
    postNotification(notifications::SELECTED_COUNTRY, std::move(country));
    removeFromParent();
}
