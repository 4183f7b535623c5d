/*
 * Fits a node to the screen by one common scale, so that it is never distorted but may stick out
 * on one axis.
 */
#include "core/widgets/BGRander.h"

BGRander* BGRander::createWithFilename(const std::string& path)
{
    return build<BGRander>(&BGRander::initWithFilename, path);
}

bool BGRander::initWithFilename(const std::string& path)
{
    if (!setFile(path))
        return false;
    coverScreen(*this);
    return true;
}

void BGRander::coverScreen(Node& backdrop)
{
    // The first scaling fits each axis by itself; the larger factor then serves for both. Factors
    // of 1 and 2 become 2 and 2, as 1 would leave a gap.
    const Vec2 stretch = backdrop.scaleToSize(visibleSize()).scale();
    backdrop.setScale(std::max(stretch.x, stretch.y)).setPosition(visibleCentre());
}
