// Who is signed in and whether the server is within reach. AppManager is its only writer; the repositories and the
// HTTP client, which lie below AppManager, read it here.
#pragma once

#include "data/UserRecords.h"

struct SignInState
{
    // These three are there together or not at all.
    std::optional<ZORUser> user;
    std::optional<Role> role;
    std::optional<LessonLearned> lessonLearned;
    UserPermission permission = UserPermission::CUSTOM;
    bool connectionInternet = false;
    bool isOfflineMode = false;

    static SignInState& Current()
    {
        static SignInState state;
        return state;
    }
};
