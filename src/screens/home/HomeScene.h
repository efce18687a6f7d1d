// The teacher's home: the header with the name, role and progress, the background picture and music, and the way out.
#pragma once

#include "core/Singleton.h"
#include "platform/Picture.h"
#include "ui/controls/Label.h"

class HomeScene : public SceneObject, public Singleton<HomeScene>
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Label*, username)
    ZOR_FIELD(Label*, roleName)
    ZOR_FIELD(Label*, lessonFinish)
    ZOR_FIELD(Picture*, backgroundImage)

public:
    // Asks whether to quit the app.
    Q_INVOKABLE void showConfirm();
    static void OnExitButtonClicked(bool ok);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine LoadBackgroundSprite();

    SpritePtr _bgSprite;
};
