#include "services/AppManager.h"

#include "core/CollectionExtensions.h"
#include "data/Repositories.h"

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
    _state.permission = role.name == "Admin" ? UserPermission::ADMIN : role.permission;
}

bool AppManager::IsTrialUser() const
{
    return !_state.user || _state.user->role_id == Role::TrialId;
}

int AppManager::GetUserGradeId() const
{
    return _state.user && _state.permission == UserPermission::TEACHER ? _state.user->grade_id : 0;
}

void AppManager::ShuffleBackgroundAudioClip()
{
    _bgAudioClipIndex = -1;
    CollectionExtensions::ShuffleInPlace(_bgAudioClipPaths);
}

QString AppManager::GetRandomBackgroundAudioClip()
{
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
