#pragma once

#include "ui/ScrollView.h"

namespace engine {

/// A scroll view whose children are its items, lined up from the top (or the left) and centred
/// across it. An item has its size before it is added; only the items in view are drawn.
class ListView : public ScrollView {
public:
    using ScrollView::ScrollView;

    /// The space between items.
    void setGap(float gap);

    const std::vector<Handle<>>& items() const { return children(); }
    /// Appends `item` without scrolling. Null, as from a failed create, is passed over.
    void addItem(Node* item);
    /// The items after it close up.
    void removeItem(Node& item);

protected:
    Rect innerArea() const override;
    void onReshaped() override;
    void drawInnerArea(DrawList& list, const DrawState& state, const DrawState& forChildren) override;

private:
    void placeAtEnd(Node& item);

    float gap_ = 0;
    /// The length of all items, each with a gap after it.
    float filled_ = 0;
};

} // namespace engine
