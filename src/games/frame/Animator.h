// A figure that behaviour tells what to act out. Its layout decides what each named state looks like.
#pragma once

#include "platform/SceneObject.h"

class Animator : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    // Empty while the figure is inactive, so an animation that runs in a state ends with it.
    ZOR_STATE(QString, playing, Playing)

public:
    // Asking for the state that is playing changes nothing.
    void Play(const QString& state) { SetPlaying(state); }

protected:
    void OnDisable() override { SetPlaying({}); }
};
