#include "Hall/settings/ChooseLanguagePanel.h"

#include "core/services/LanguageInfo.h"

namespace {

constexpr int FIRST_CELL_TAG = 100;

} // namespace

ChooseLanguagePanel* ChooseLanguagePanel::createPanel()
{
    return build<ChooseLanguagePanel>(&ChooseLanguagePanel::initPanel);
}

bool ChooseLanguagePanel::initPanel()
{
    if (!initWithCsbPath("Games/Domino/dominocsb/ChooseLanguagePanel.csb"))
        return false;

    const LanguageInfo& language = *LanguageInfo::getInstance();
    Node& sheet = panelChild("panel");
    language.adaptSheet(sheet);
    sheet.child<Button>("btn_back").onClick([this] { onClickBack(); });
    sheet.child<Button>("btn_confirm").onClick([this] { onClickConfirm(); });

    cells_ = {&sheet.child<Button>("cell_0"), &sheet.child<Button>("cell_1")};
    int tag = FIRST_CELL_TAG;
    for (Button* cell : cells_) {
        cell->setTag(tag++);
        cell->onClick([this, cell] { onClickCellCallBack(*cell); });
    }
    selectedIndex_ = static_cast<int>(language.getLanguage());
    setSelectBottom(selectedIndex_);
    return true;
}

void ChooseLanguagePanel::setSelectBottom(int index)
{
    for (Button* cell : cells_) {
        const bool isChosen = cell->tag() - FIRST_CELL_TAG == index;
        cell->setEnabled(!isChosen);
        cell->child("mark").setVisible(isChosen);
    }
}

void ChooseLanguagePanel::onClickCellCallBack(const Button& cell)
{
    selectedIndex_ = cell.tag() - FIRST_CELL_TAG;
    setSelectBottom(selectedIndex_);
}

void ChooseLanguagePanel::onClickConfirm()
{
    LanguageInfo::getInstance()->setLanguage(static_cast<LanguageInfo::Language>(selectedIndex_));
}
