// A picture that switches between prepared frames.
#pragma once

#include "platform/Picture.h"

class UIFrameCacheSprite : public Picture
{
    Q_OBJECT
    QML_ELEMENT
    // Setting it does not redraw.
    ZOR_STATE(int, currentIndex, CurrentIndex, 1)
    // Catalogue keys.
    ZOR_FIELD(QStringList, frames)

public:
    Q_INVOKABLE void SetFrameIndex(int index)
    {
        if (index < 0 || index >= frames.size()) {
            Log::Warning(QString("The picture has no frame %1.").arg(index));
            return;
        }
        SetCurrentIndex(index);
        SetSource(frames[index]);
    }

protected:
    void OnCreate() override
    {
        if (!GetSprite())
            SetSource(frames.value(CurrentIndex()));
    }
};
