/*
 * Keeps the shared sign-in state consistent and hands out the background media. SetUser replaces
 * the user, role, lessons and permission together, and the queries below read what it left. Music
 * paths are shuffled once and then taken in turn. Offline mode sets the stored user first and then
 * opens the home scene through QueueLoadAssets.
 */
#include "services/AppManager.h"

#include "core/CollectionExtensions.h"
#include "data/Repositories.h"
#include "platform/Scenes.h"
#include "services/AudioManager.h"
#include "services/DialogManager.h"
#include "services/ToastManager.h"

void AppManager::SetUser(const std::optional<ZORUser>& user)
{
    if (!user) {
        _state.user.reset();
        _state.role.reset();
        _state.lessonLearned.reset();
        _state.permission = UserPermission::CUSTOM;
        return;
    }
    // First, since it can throw: one user must never be left with another's role.
    const Role role = RoleRepository::Instance().FindOneById(user->role_id).value_or(Role());
    _state.user = user;
    _state.role = role;
    _state.lessonLearned = LessonLearned::FromJson(user->lessons);
    // The role name "Admin" outranks the permission stored with the role.
    _state.permission = role.name == "Admin" ? UserPermission::ADMIN : role.permission;
}

bool AppManager::IsTrialUser() const
{
    // Having no user counts as a trial.
    return !_state.user || _state.user->role_id == Role::TrialId;
}

int AppManager::GetUserGradeId() const
{
    return _state.user && _state.permission == UserPermission::TEACHER ? _state.user->grade_id : 0;
}

void AppManager::ShuffleBackgroundAudioClip()
{
    // The next request raises the index before reading, so -1 makes it begin at the first path.
    _bgAudioClipIndex = -1;
    CollectionExtensions::ShuffleInPlace(_bgAudioClipPaths);
}

QString AppManager::GetRandomBackgroundAudioClip()
{
    // With three paths the index runs 0, 1, 2 and back to 0.
    if (++_bgAudioClipIndex >= _bgAudioClipPaths.size()) {
        if (_bgAudioClipPaths.isEmpty())
            return {};
        _bgAudioClipIndex = 0;
    }
    Log::Info("Music index: " + QString::number(_bgAudioClipIndex));
    return _bgAudioClipPaths.at(_bgAudioClipIndex);
}

QString AppManager::GetRandomBackgroundSprite() const
{
    return CollectionExtensions::GetRandom(_bgSpritePaths);
}

Routine AppManager::QueueLoadAssets(std::function<void()> action)
{
    const UILoadingDialog::ShowOptions options{
        .Title = "Đang tải dữ liệu", .Description = "Vui lòng đợi trong giây lát..."};
    // The pointer turns null if the notice is destroyed during the wait or by the action.
    const QPointer<UILoadingDialog> notice = DialogManager::Instance->ShowLoading({}, options);
    co_await Seconds(1);
    AudioManager::Instance->PlayBackgroundSound();
    if (action)
        Guarded(action);
    if (notice)
        notice->Dismiss();
}

void AppManager::StartOfflineMode()
{
    Guarded([this] {
        _state.isOfflineMode = true;
        if (const auto user = ZORUserRepository::Instance().FindOne({}))
            SetUser(user);
        StartRoutine(QueueLoadAssets([] { Scenes::Load("HomeScene"); }));
    });
}

void AppManager::CloseApp()
{
    ToastManager::Instance->Show("Tính năng không được hỗ trợ trên thiết bị của bạn.");
}
