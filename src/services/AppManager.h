// The signed-in teacher with what follows from one, the connection flags, and the downloaded background media.
#pragma once

#include "core/Singleton.h"
#include "data/SignInState.h"
#include "platform/Audio.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"

class AppManager : public SceneObject, public Singleton<AppManager>
{
    Q_OBJECT
    QML_ELEMENT

public:
    // Looks up the user's role, so the database must be open. A user whose role is unknown gets the trial role.
    void SetUser(const std::optional<ZORUser>& user);
    // Each is none without a user, and must not be kept past the next SetUser.
    ZORUser* GetUser() { return _state.user ? &*_state.user : nullptr; }
    const Role* GetUserRole() const { return _state.role ? &*_state.role : nullptr; }
    LessonLearned* GetLearnedLesson() { return _state.lessonLearned ? &*_state.lessonLearned : nullptr; }
    UserPermission GetUserPermission() const { return _state.permission; }
    bool IsTrialUser() const;
    // 0 unless the user is a teacher.
    int GetUserGradeId() const;

    // The server answered at the start.
    bool connectionInternet() const { return _state.connectionInternet; }
    void SetConnectionInternet(bool connected) { _state.connectionInternet = connected; }
    bool isOfflineMode() const { return _state.isOfflineMode; }

    void AddBackgroundAudioClip(const QString& path) { _bgAudioClipPaths << path; }
    void ShuffleBackgroundAudioClip();
    // The next path of the list, round and round. None when it is empty.
    QString GetRandomBackgroundAudioClip();
    void ClearBackgroundAudioClip(const AudioClipPtr& = {}) { _bgAudioClipPaths.clear(); }

    void AddBackgroundSprite(const QString& path) { _bgSpritePaths << path; }
    // None when the list is empty.
    QString GetRandomBackgroundSprite() const;
    void ClearBackgroundSprite(const SpritePtr& = {}) { _bgSpritePaths.clear(); }

    // Shows the loading notice for a second, then starts the music and calls `action`. Start it on this object.
    Routine QueueLoadAssets(std::function<void()> action);
    // Goes to the home screen as the first stored user, without the server for the rest of the run.
    Q_INVOKABLE void StartOfflineMode();

    // Each only tells the teacher that the device cannot do it.
    Q_INVOKABLE void CloseApp();
    Q_INVOKABLE void MinimizeApp() { CloseApp(); }
    // Does nothing: the lesson scene keeps the screen awake itself.
    Q_INVOKABLE void PreventSleep() { }

private:
    SignInState& _state = SignInState::Current();
    int _bgAudioClipIndex = -1;
    QStringList _bgAudioClipPaths;
    QStringList _bgSpritePaths;
};
