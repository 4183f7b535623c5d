/*
 * Gives a layer a swallowing touch listener, then cancels touches beneath it.
 */
#include "core/panels/ModalTouch.h"

void takeEveryTouch(Node& layer)
{
    layer.setTouchListener({.swallows = true});
    stage().touches().cancelBeneath(layer);
}
