/*
 * Holds the queries that need more than a look-up by key, and merges a user from the server with
 * the row stored here. FindBySchoolLevel and IsThematicAvailble read SignInState when they are
 * called, so their result fits only the sign-in and mode of that moment.
 */
#include "data/Repositories.h"

#include "data/SignInState.h"

std::vector<Role> RoleRepository::FindForSignUp() const
{
    constexpr int AdministratorId = 1;
    constexpr int LeaderId = 8;
    constexpr int PartnerId = 17;
    const Where id(&Role::id);
    // A table with a numeric key is stored in the order of that key.
    return FindAll(id != Role::TrialId && id != LeaderId && id != PartnerId && id != AdministratorId);
}

std::vector<Thematic> ThematicRepository::FindBySchoolLevel(int schoolLevelId) const
{
    const bool admin = SignInState::Current().permission == UserPermission::ADMIN;
    std::vector<Thematic> topics = FindAll();
    std::erase_if(topics, [&](const Thematic& topic) {
        // Level is ignored for EveryLevel, but a topic must still be visible unless an
        // administrator asks.
        const bool offered = topic.visible && (schoolLevelId == EveryLevel || topic.school_level == schoolLevelId);
        return !(admin || offered) || !IsThematicAvailble(topic.id);
    });
    return topics;
}

bool ThematicRepository::IsThematicAvailble(int thematicId)
{
    const SignInState& state = SignInState::Current();
    Condition<Lesson> wanted = Where(&Lesson::thematic_id) == thematicId;
    // An administrator who is offline is held to public lessons like everyone else.
    if (state.permission != UserPermission::ADMIN || state.isOfflineMode)
        wanted = wanted && Where(&Lesson::is_public) == 1;
    return LessonRepository::Instance().FindOne(wanted).has_value();
}

std::optional<ZORUser> ZORUserRepository::FindOneByEmail(const QString& email) const
{
    return FindOne(Where(&ZORUser::email) == email);
}

ZORUser& ZORUserRepository::AddUser(ZORUser& user)
{
    if (const auto known = FindOneByEmail(user.email)) {
        // Copied before the write, so the row keeps the device's progress instead of the incoming
        // text.
        user.lessons = known->lessons;
        Update(user);
    } else {
        Insert(user);
    }
    return user;
}
