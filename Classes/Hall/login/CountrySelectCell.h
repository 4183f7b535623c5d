#pragma once

#include "core/Engine.h"

/// One row of the country chooser. The rows act as radio buttons: the chosen one is disabled.
class CountrySelectCell : public Layout {
public:
    static CountrySelectCell* createCell(const std::string& key, const Value& country);

protected:
    void onEnter() override;

private:
    bool initCell(const std::string& key, const Value& country);
    void onClickCell();
    void onRecvSelected(const std::string& key);

    std::string key_;
    Button* button_ = nullptr;
};
