/*
 * Couples two buttons: a tap stores the model and updates both before the listener runs. Their
 * handlers capture this object, so it must live as long as they can be tapped.
 */
#include "Games/Ludo/board/LDModelChoice.h"

LDModelChoice::LDModelChoice(Node& sheet, std::function<void()> onChosen)
    : classicButton_(sheet.child<Button>("btn_classic")), quickButton_(sheet.child<Button>("btn_quick")),
      onChosen_(std::move(onChosen))
{
    classicButton_.onClick([this] { onClickClassic(); });
    quickButton_.onClick([this] { onClickQuick(); });
}

void LDModelChoice::choose(LDGAME_MODEL model)
{
    model_ = model;
    classicButton_.setEnabled(model != LDGAME_MODEL::CLASSIC);
    quickButton_.setEnabled(model != LDGAME_MODEL::QUICK);
    if (onChosen_)
        onChosen_();
}
