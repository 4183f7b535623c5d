#pragma once

#include "ui/TextField.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    /// The player has changed the text. The delegate may put another into the box.
    virtual void editBoxTextChanged(EditBox& /*box*/, const std::string& /*text*/) {}
    /// Editing has ended, by a key or by a touch elsewhere.
    virtual void editBoxReturn(EditBox& /*box*/) {}
};

/// A text field that reports to a delegate.
class EditBox : public TextField {
public:
    using TextField::TextField;

    /// The delegate must outlive the box's time on the stage, as the panel that holds it does.
    EditBox& setDelegate(EditBoxDelegate* delegate)
    {
        delegate_ = delegate;
        return *this;
    }

protected:
    void onEdited() override
    {
        if (delegate_)
            delegate_->editBoxTextChanged(*this, std::string(text()));
    }
    void onEditingEnded() override
    {
        if (delegate_)
            delegate_->editBoxReturn(*this);
    }

private:
    EditBoxDelegate* delegate_ = nullptr;
};

} // namespace engine
