#pragma once

#include "core/panels/PanelView.h"

/// The list of all countries. On confirming it posts notifications::SELECTED_COUNTRY with the country
/// (see CountryTable) and its number as the text "countryId", and closes.
class CountrySelectPanel : public PanelView {
public:
    static CountrySelectPanel* createPanel();

protected:
    void onEnter() override;

private:
    bool initPanel();
    void setLanguage();
    void listCountries(ListView& list);
    void onClickBack() { removeFromParent(); }
    void onClickConfirm();
    void onRecvSelected(const std::string& key);

    Value countries_;
    Button* confirmButton_ = nullptr;
    std::string selectedKey_;
};
