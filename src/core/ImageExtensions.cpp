/*
 * Sizes a picture to fit a box, trying the full height first and falling back to the full width;
 * without a sprite the old size stays.
 */
#include "core/ImageExtensions.h"

#include <cmath>

void ImageExtensions::SetSprite(Picture* image, const SpritePtr& sprite, QSizeF claim)
{
    image->SetSprite(sprite);
    if (!sprite)
        return;
    // A 400 by 200 sprite in a 300 by 300 box would be 600 wide at full height, so it becomes 300
    // by 150.
    QSizeF size(sprite->Width() * claim.height() / sprite->Height(), claim.height());
    if (claim.width() < std::trunc(size.width()))
        size = {claim.width(), sprite->Height() * claim.width() / sprite->Width()};
    image->setSize({std::trunc(size.width()), std::trunc(size.height())});
}
