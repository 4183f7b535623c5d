#pragma once

#include "core/Engine.h"

/// The base of every modal sheet: it dims the screen, takes every touch and slides one layout in.
///
/// Panels form no stack. A new one hides the content of all that are open, and one that closes
/// shows all that remain. A covered panel still takes every touch that reaches it, so a panel must
/// be added above those it may open over (core/ZOrder.h). A panel closes by removing itself from its
/// parent.
///
/// The panel takes touches at once. Its dim, and then its layout, go through the stage's readying
/// (Stage::Readying) before they show: where the program has frames to spare, the dim shows from the next
/// frame, and the layout is held back, neither drawn nor touched, while its words are rasterised over a few
/// frames and the renderer readied for it; then it slides in. Otherwise both show at once.
class PanelView : public ColorLayer {
public:
    static PanelView* createWithCsbPath(const std::string& path);

    PanelView();

    /// A subclass calls it first. False, with the other panels shown again, if the layout is faulty.
    bool initWithCsbPath(const std::string& path);
    /// A direct child of the layout's root, or null.
    Node* getPanelChildByName(std::string_view name) const { return root_->findChild(name); }

protected:
    /// A direct child of the layout's root that the layout must have.
    template <class T = Node>
    T& panelChild(std::string_view name) const
    {
        return root_->child<T>(name);
    }

    /// A subclass runs the base's enter step first, and its exit step last.
    void onEnter() override;
    void onExit() override;

    void onRecvNewPanel() { setCovered(true); }
    void onRecvClosePanel() { setCovered(false); }

private:
    void setCovered(bool covered);
    void slideIn();
    /// Takes the dim's readying and then the layout's on by a frame; slides the layout in once it is ready.
    void getReady();
    /// Shows the dim and the layout unless covered or held back.
    void showIfDue();

    Node* root_ = nullptr;
    bool isCovered_ = false;
    bool isHeld_ = true;
    bool isDimHeld_ = true;
    Stage::Readying dimReadying_;
    Stage::Readying layoutReadying_;
    Routine holding_;
};
