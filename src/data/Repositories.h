// One repository for each table:  GradeRepository::Instance().FindOneById(id)
#pragma once

#include "data/GenericRepository.h"
#include "data/Lesson.h"
#include "data/ReferenceRecords.h"
#include "data/UserRecords.h"

template <class Self, Stored T>
class TableRepository : public GenericRepository<T>
{
public:
    static Self& Instance()
    {
        static Self repository;
        return repository;
    }
};

template <class Self, Stored T>
class ReferenceRepository : public TableRepository<Self, T>
{
public:
    std::optional<T> FindOneById(int id) const { return this->FindOne(Where(&T::id) == id); }
};

class DistrictRepository : public ReferenceRepository<DistrictRepository, District>
{
};

class GradeRepository : public ReferenceRepository<GradeRepository, Grade>
{
};

class ProvinceRepository : public ReferenceRepository<ProvinceRepository, Province>
{
};

class SchoolLevelRepository : public ReferenceRepository<SchoolLevelRepository, SchoolLevel>
{
};

class SchoolRepository : public ReferenceRepository<SchoolRepository, School>
{
};

class LessonRepository : public TableRepository<LessonRepository, Lesson>
{
};

class RoleRepository : public ReferenceRepository<RoleRepository, Role>
{
public:
    // The roles that a new teacher may take, by id.
    std::vector<Role> FindForSignUp() const;
};

class ThematicRepository : public ReferenceRepository<ThematicRepository, Thematic>
{
public:
    static constexpr int EveryLevel = -1;

    // The topics to list for the current user. An administrator gets those of every level.
    std::vector<Thematic> FindBySchoolLevel(int schoolLevelId) const;

private:
    static bool IsThematicAvailble(int thematicId);
};

class ZORUserRepository : public TableRepository<ZORUserRepository, ZORUser>
{
public:
    std::optional<ZORUser> FindOneByEmail(const QString& email) const;
    // Stores a user that the server sent. The progress kept on this device stays, and is copied into `user`.
    ZORUser& AddUser(ZORUser& user);
    ZORUser AddUser(ZORUser&& user) { return AddUser(user); }
};
