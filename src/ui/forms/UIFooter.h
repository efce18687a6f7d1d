// Writes the ownership notice at the foot of a screen. UIFooterLayout.qml is its ready layout.
#pragma once

#include "core/AppSettings.h"
#include "ui/controls/Label.h"

class UIFooter : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Label*, footerText)

protected:
    void OnCreate() override
    {
        const QString publisher = AppSettings::Current().Publisher;
        if (footerText)
            footerText->SetText("© Bản quyền thuộc về " + (publisher.isEmpty() ? "ZOR" : publisher));
    }
};
