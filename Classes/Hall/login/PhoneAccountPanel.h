#pragma once

#include "core/panels/PanelView.h"

class ApiAnswer;

/// What the three panels of a phone account share: the look of their boxes, their toasts and the login
/// with which each flow ends. Each is a child of the one that opened it.
class PhoneAccountPanel : public PanelView {
protected:
    /// How an edit box is made. It goes into the layout's node `holder`, and is named "box".
    struct BoxPlan {
        const char* holder;
        Size size;
        const char* placeholder;
        /// The placeholder's key in the Arabic table.
        const char* placeholderKey;
        TextAlign align = TextAlign::Left;
    };

    static constexpr const char* NO_PASSWORD = "The password can not be empty";

    /// Loads the layout and applies the language.
    bool initWithSheet(const std::string& path);
    Node& sheet() const { return panelChild("panel"); }
    EditBox& addBox(const BoxPlan& plan);

    void toast(const std::string& text);
    /// False, after a toast with the complaint, if the box is empty.
    bool requireText(const EditBox& box, const char* complaint);
    /// The form in which a password travels.
    static std::string hashOf(const std::string& password);

    /// For a login, closes all the phone panels and then posts notifications::PHONE_LOGIN_RESULT.
    /// For any other answer, shows its message.
    void finishLogin(const ApiAnswer& answer);

private:
    PhoneAccountPanel& firstOfFlow();
};
