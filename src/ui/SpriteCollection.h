// Pictures by file name, shared by whoever fills it and the views that show them. It lives as long as it is held.
#pragma once

#include "platform/Sprite.h"

#include <QHash>

struct SpriteCollection
{
    QHash<QString, SpritePtr>& Values() { return RuntimeValues; }

    QHash<QString, SpritePtr> RuntimeValues;
};
