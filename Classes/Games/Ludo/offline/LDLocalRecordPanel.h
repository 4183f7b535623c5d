#pragma once

#include "core/panels/PanelView.h"

#include <map>

class LDRecordCell;

/// The list of saved offline games, in which one is selected to be loaded or deleted.
class LDLocalRecordPanel : public PanelView {
public:
    static LDLocalRecordPanel* createPanel();

protected:
    void onEnter() override;

private:
    bool initPanel();
    void fillList(Node& listNode);
    void onRecvSelectedCell(const std::string& key);
    void select(LDRecordCell* row);
    void onClickDelete();
    void onClickLoad();
    void onClickClose() { removeFromParent(); }

    std::map<std::string, LDRecordCell*> rows_;
    ListView* list_ = nullptr;
    LDRecordCell* selected_ = nullptr;
    Button* deleteButton_ = nullptr;
    Button* loadButton_ = nullptr;
    Node* noRecord_ = nullptr;
};
