// The row of dots that tells which of several pages is shown.
#pragma once

#include "platform/Picture.h"

namespace PageDots {

Picture* Create(QQuickItem* row, const SpritePtr& sprite);
// Centres the dots in their row. When they are too many for its width, those around `current` are shown, and a
// smaller dot at an end says that more follow.
void Arrange(const QList<Picture*>& dots, int current);

} // namespace PageDots
