// Scenes by name, and the one object that outlives them. The scene "HomeScene" is the layout HomeSceneLayout.qml.
#pragma once

#include "platform/SceneObject.h"

class Scenes : public QObject
{
    Q_OBJECT

public:
    static Scenes& Instance();

    // Replaces the current scene at the end of the frame. Of several requests in one frame the last holds.
    static void Load(const QString& name);
    static QString CurrentName() { return Instance()._name; }
    // The object that the current scene lies in, as large as the canvas. What is put in it goes with the scene.
    static SceneObject& Root();

    // The object that is kept across scene loads. The services are its children, and requests run on it.
    static SceneObject& Persistent();
    // Destroys the scene and then the persistent object, at once.
    static void UnloadAll();

Q_SIGNALS:
    // A load has been asked for; it takes effect at the end of the frame.
    void loadRequested();
    // The old scene is gone and the new one is not yet made.
    void unloaded();

private:
    void LoadRequested();

    QString _name;
    QString _requested;
    QPointer<SceneObject> _scene;
    QPointer<SceneObject> _persistent;
};
