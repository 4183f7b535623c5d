#pragma once

#include "Hall/lobby/HallScene.h"
#include "core/panels/PanelView.h"
#include "core/widgets/PromptBoxShow.h"
#include "support/FakeActivity.h"
#include "support/GameTest.h"

/// The gestures of a player in the settings and the phone panels, on top of the fixture `Base`.
template <class Base>
class AccountGestures : public Base {
protected:
    /// Taps a button, and waits for the panel that it opens to slide in.
    void open(std::string_view button)
    {
        this->tap(button);
        this->advance(0.2F);
    }
    void fill(const std::string& holder, std::string_view text)
    {
        this->tap(holder + "/box");
        this->press(Key::End);
        this->type(text);
        this->press(Key::Enter);
    }

    std::size_t openPanels() const { return this->template all<PanelView>().size(); }
    /// The text of the latest toast that has not faded.
    std::optional<std::string> toast() const
    {
        const auto toasts = this->template all<PromptBoxShow>();
        if (toasts.empty())
            return {};
        return dynamic_cast<const Label&>(*toasts.back()->children().front()).text();
    }
};

/// A visitor in the hall, with the test playing the servers.
class AccountTest : public AccountGestures<GameTest> {
protected:
    static constexpr const char* SUCCESS_ANSWER = R"({"resultCode":200})";

    /// The game looks for its activity only when it starts.
    AccountTest() { restart(); }

    void openSettings()
    {
        run(HallScene::create());
        open("btn_setting");
    }

    FakeActivity activity;
};
