#pragma once

#include "core/panels/PanelView.h"

class ApiAnswer;

/// The player's conversation with support: its latest messages, and a box for a new one.
class FeedbackPanel : public PanelView, public EditBoxDelegate {
public:
    static FeedbackPanel* createPanel();

protected:
    void onEnter() override;

private:
    bool initPanel();
    void addList(Node& holder);
    void addInput(Node& holder);

    void onHistory(const ApiAnswer& answer);
    void editBoxTextChanged(EditBox& /*box*/, const std::string& /*text*/) override { showCount(); }
    void showCount();
    void onClickSend();
    void onSent(const std::string& text, const ApiAnswer& answer);

    ListView* list_ = nullptr;
    EditBox* box_ = nullptr;
    Button* sendButton_ = nullptr;
    Text* counter_ = nullptr;
};
