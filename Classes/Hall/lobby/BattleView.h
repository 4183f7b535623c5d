#pragma once

#include "core/Engine.h"

/// The hall's game chooser: a scrolling strip of cards, with its origin at the middle of its lower edge.
/// It opens the Ludo panels on its grandparent, which is to cover the screen.
class BattleView : public Node {
public:
    static BattleView* createWithHeight(float height);

private:
    bool initWithHeight(float height);
    void wireCards(Node& strip);

    void openOnlineLudo(int players);
    void openOfflineLudo();
    static void openDomino(int players);
};
