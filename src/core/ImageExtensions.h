// Fits a picture into a box.
#pragma once

#include "platform/Picture.h"

namespace ImageExtensions {

// Shows the sprite, and gives the image the largest whole size within `claim` that keeps the sprite's proportions.
void SetSprite(Picture* image, const SpritePtr& sprite, QSizeF claim);

} // namespace ImageExtensions
