#pragma once

#include "core/panels/PanelView.h"

class LDRecordCell;

/// The list of saved offline games, in which one is selected to be loaded or deleted. Rows are made
/// only for the games in view, so a long history opens as quickly as a short one.
class LDLocalRecordPanel : public PanelView, public TableViewDataSource {
public:
    static LDLocalRecordPanel* createPanel();

    Size tableCellSizeForIndex(TableView& table, std::size_t index) override;
    TableViewCell* tableCellAtIndex(TableView& table, std::size_t index) override;
    std::size_t numberOfCellsInTableView(TableView&) override { return keys_.size(); }

protected:
    void onEnter() override;

private:
    bool initPanel();
    void fillList(Node& listNode);
    /// The row of the game that is listed at `place` from the top.
    LDRecordCell* makeRow(std::size_t place) const;
    /// Row 0 of the table is the lowest, and the first game is at the top.
    std::size_t placeOf(std::size_t index) const { return keys_.size() - 1 - index; }
    void onRecvSelectedCell(const std::string& key);
    void select(const std::string& key);
    /// The row that a cell of the table shows, or null.
    static LDRecordCell* rowOf(const Node& cell);
    void onClickDelete();
    void onClickLoad();
    void onClickClose() { removeFromParent(); }

    /// The keys of the games listed, from the top.
    std::vector<std::string> keys_;
    TableView* list_ = nullptr;
    /// Empty while none is selected.
    std::string selectedKey_;
    Button* deleteButton_ = nullptr;
    Button* loadButton_ = nullptr;
    Node* noRecord_ = nullptr;
};
