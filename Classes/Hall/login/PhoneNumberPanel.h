#pragma once

#include "Hall/login/PhoneAccountPanel.h"
#include "Hall/utils/HallApi.h"

/// A phone panel that asks for the number and its country, and has a way back. It follows the country
/// that any chooser confirms, and keeps all but digits out of the boxes whose delegate it is.
class PhoneNumberPanel : public PhoneAccountPanel, public EditBoxDelegate {
protected:
    /// Loads the layout and sets up the back button, the phone box and the country button.
    bool initWithNumberSheet(const std::string& path);
    void onEnter() override;

    /// False, after a toast, if no number has been typed.
    bool requireNumber();
    const std::string& mobile() const { return phoneBox_->text(); }
    const std::string& areaCode() const { return areaCode_; }
    const std::string& countryId() const { return countryId_; }
    /// The number and its area code, followed by `others`.
    ApiFields withNumber(const ApiFields& others) const;

private:
    void onClickBack() { removeFromParent(); }
    void onClickCountry();
    void onRecvSelected(const Value& country);
    void editBoxTextChanged(EditBox& box, const std::string& text) override;

    EditBox* phoneBox_ = nullptr;
    Button* countryButton_ = nullptr;
    std::string areaCode_;
    std::string countryId_;
};
