/*
 * Compares the safe area's edges with those of the laid-out screen, centred on this one.
 */
#include "Games/Domino/table/DMTableLayout.h"

#include "scene/Screen.h"

engine::Vec2 notchShift(int seat)
{
    const float centre = engine::visibleCentre().y;
    const engine::Rect safe = engine::safeArea();
    // With the centre at 767 and a safe area from 0 to 1534, the own seat moves by 0 - (767 - 667)
    // = -100 and the top one by +100.
    if (seat == DM_OWN_SEAT)
        return {0, safe.y - (centre - DM_LAID_OUT_HEIGHT / 2)};
    if (seat == DM_TOP_SEAT)
        return {0, safe.top() - (centre + DM_LAID_OUT_HEIGHT / 2)};
    return {};
}
