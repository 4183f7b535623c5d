#include "Hall/login/PhoneNumberPanel.h"

#include "Hall/login/CountrySelectPanel.h"
#include "core/NotificationNames.h"
#include "core/account/CountryTable.h"

namespace {

constexpr std::size_t LONGEST_NUMBER = 18;
constexpr Size FLAG_SIZE{48, 30};

Value firstCountry()
{
    return Value::dictionary({{"countryId", "19"}, {"code", "86"}, {"flagUrl", "icon_country_19"}});
}

} // namespace

bool PhoneNumberPanel::initWithNumberSheet(const std::string& path)
{
    if (!initWithSheet(path))
        return false;

    sheet().child<Button>("btn_back").onClick([this] { onClickBack(); });
    phoneBox_ = &addBox({"phone_node", {406, 40}, "input phone number", "input_phone_number"});
    phoneBox_->setDelegate(this).setMaxLength(LONGEST_NUMBER);
    countryButton_ = &sheet().child<Button>("btn_country");
    countryButton_->onClick([this] { onClickCountry(); });
    onRecvSelected(firstCountry());
    return true;
}

void PhoneNumberPanel::onEnter()
{
    PanelView::onEnter();
    observe(notifications::SELECTED_COUNTRY, [this](const Value& country) { onRecvSelected(country); });
}

bool PhoneNumberPanel::requireNumber()
{
    return requireText(*phoneBox_, "Call phone number should not be empty");
}

ApiFields PhoneNumberPanel::withNumber(const ApiFields& others) const
{
    ApiFields fields{{"mobile", mobile()}, {"areaCode", areaCode_}};
    fields.insert(fields.end(), others.begin(), others.end());
    return fields;
}

void PhoneNumberPanel::onClickCountry()
{
    addChild(CountrySelectPanel::createPanel());
}

void PhoneNumberPanel::onRecvSelected(const Value& country)
{
    countryId_ = country["countryId"].asString();
    areaCode_ = country["code"].asString();
    CountryTable::showFlag(countryButton_->child("icon_node"), country, FLAG_SIZE);
    countryButton_->child<Text>("txt_code").setText('+' + areaCode_);
}

void PhoneNumberPanel::editBoxTextChanged(EditBox& box, const std::string& text)
{
    std::string digits = text;
    std::erase_if(digits, [](char character) { return character < '0' || character > '9'; });
    box.setText(digits);
}
