// A game as its host sees it: the root of a layout that is made once per lesson, and shown for each part of its type.
// It stays inactive until then, and leaves its part only through the lesson scene.
#pragma once

#include "platform/SceneObject.h"

class MiniGame : public SceneObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    MiniGame() { setVisible(false); }

    // Once, after the layout is made.
    virtual void LoadGameAssets() { }
    // While a part loads: before its folder is searched for music, and before its title card.
    virtual void PreloadGameData() { }
    // When the part is shown, just before the layout becomes active.
    virtual void PrepareView() { }
    // Just after the layout has become active, unless the game has left the part by then.
    virtual void StartView() = 0;
};
