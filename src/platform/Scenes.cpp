/*
 * Swaps named scenes under a root object that is made on demand. Load only records the name and
 * queues LoadRequested for the end of the frame, which destroys the old root, emits unloaded and
 * builds the new layout under a fresh root. A load leaves the persistent root alone; UnloadAll
 * destroys both.
 */
#include "platform/Scenes.h"

#include "platform/Assets.h"
#include "platform/Stage.h"

#include <QLoggingCategory>
#include <QQmlEngine>

#include <malloc.h>

namespace {

Q_LOGGING_CATEGORY(SceneLog, "zor.scene")

SceneObject& RootIn(QQuickItem* layer, QPointer<SceneObject>& root)
{
    // The QPointer clears itself when the root is deleted, so the next call makes a new, empty
    // root.
    if (!root) {
        root = CreateObject(layer);
        root->setSize(layer->size());
    }
    return *root;
}

} // namespace

Scenes& Scenes::Instance()
{
    static Scenes scenes;
    return scenes;
}

void Scenes::Load(const QString& name)
{
    Instance()._requested = name;
    Clock::AtEndOfFrame([] { Instance().LoadRequested(); });
    Q_EMIT Instance().loadRequested();
}

SceneObject& Scenes::Root()
{
    return RootIn(Stage::Instance().SceneLayer(), Instance()._scene);
}

SceneObject& Scenes::Persistent()
{
    return RootIn(Stage::Instance().PersistentLayer(), Instance()._persistent);
}

void Scenes::UnloadAll()
{
    Scenes& scenes = Instance();
    if (scenes._scene)
        Lifecycle::DestroyNow(scenes._scene);
    if (scenes._persistent)
        Lifecycle::DestroyNow(scenes._persistent);
    scenes._name.clear();
    scenes._requested.clear();
}

void Scenes::LoadRequested()
{
    // Two loads in one frame queue two calls. The first takes the later name and empties the
    // field, so the second returns at once.
    const QString name = std::exchange(_requested, {});
    if (name.isEmpty())
        return;
    // Looked up before anything is destroyed, so an unknown name leaves the current scene running.
    QQmlComponent* layout = Assets::LayoutNow("layouts/" + name + "Layout");
    if (!layout) {
        Log::Error(QString("There is no scene named '%1'.").arg(name));
        return;
    }
    if (_scene)
        Lifecycle::DestroyNow(_scene);
    Q_EMIT unloaded();

    qCInfo(SceneLog).noquote() << name;
    // Set before the layout is made, so that hooks run by InstantiateItem already read the new
    // CurrentName.
    _name = name;
    InstantiateItem(layout, &Root());
    Stage::Instance().Engine().collectGarbage();
    // What the last scene held (its pictures, sounds, a lesson's parts) goes back to the system, rather than staying
    // with the process as free space that the next scenes only partly reuse.
    malloc_trim(0);
}
