#include "Games/Domino/table/DMTableLayout.h"

#include "scene/Screen.h"

engine::Vec2 notchShift(int seat)
{
    const float notch = engine::visibleSize().height - engine::safeArea().top();
    if (seat == DM_OWN_SEAT)
        return {0, -notch};
    return {0, seat == DM_TOP_SEAT ? notch : 0};
}
