// The lists that the start-up copies from the server: places, schools, grades and topics.
#pragma once

#include "core/StringUtil.h"
#include "data/Stored.h"

// Like the other records here, a plain row of the table it names, which GenericRepository reads
// and writes through the description below the struct.
struct Province
{
    // KeyColumn must be the name of a described field: Delete and Update find the row by it.
    static constexpr auto TableName = "Province", KeyColumn = "id";

    int id = 0;
    QString name = "";
    int area_id = 0;

    // Compares ids alone: two records with the same id are equal here even when their names
    // differ.
    int CompareTo(const Province& other) const { return CompareKeys(id, other.id); }
};
// The order of this list is the order in which values are bound and read back, so id is column 0,
// name 1 and area_id 2. A member left out of it is not stored.
BOOST_DESCRIBE_STRUCT(Province, (), (id, name, area_id))

// A commune or a ward.
struct District
{
    static constexpr auto TableName = "District", KeyColumn = "id";

    // For ReadRow, which needs an empty record to fill. It then takes s_name from its column and
    // does not derive it again.
    District() = default;
    // Derives the search key from the name, so "Bến Nghé" is stored with "ben nghe". Nothing keeps
    // the two together later: code that changes `name` must set s_name too.
    District(int id, const QString& name, int province_id)
        : id(id)
        , name(name)
        , s_name(StringUtil::ReplaceVnText(name))
        , province_id(province_id)
    {
    }

    int id = 0;
    QString name = "";
    // The name as it is searched for.
    QString s_name;
    int province_id = 0;

    int CompareTo(const District& other) const { return CompareKeys(id, other.id); }
};
// s_name is a column of its own, so a search can compare it in SQL without converting each name.
BOOST_DESCRIBE_STRUCT(District, (), (id, name, s_name, province_id))

struct School
{
    static constexpr auto TableName = "School", KeyColumn = "id";

    int id = 0;
    QString name = "";
    int school_level_id = 0;
    int district_id = 0;

    int CompareTo(const School& other) const { return CompareKeys(id, other.id); }
};
BOOST_DESCRIBE_STRUCT(School, (), (id, name, school_level_id, district_id))

struct SchoolLevel
{
    static constexpr auto TableName = "SchoolLevel", KeyColumn = "id";

    int id = 0;
    QString name = "";
    // The address and the version of each piece of media that frames a lesson.
    QString intro = "", intro_version = "";
    // Each address is followed by its version here and in the description, and the two are
    // separate columns that must be updated together.
    QString begin = "", begin_version = "";
    QString chapter = "", chapter_version = "";
    QString outro = "", outro_version = "";
    QString credit = "", credit_version = "";

    int CompareTo(const SchoolLevel& other) const { return CompareKeys(id, other.id); }
};
// Twelve columns: id, name and five pairs. Counted from 0, intro is 2, intro_version 3 and begin
// 4, so a pair put in between moves all that follow.
BOOST_DESCRIBE_STRUCT(SchoolLevel, (),
    (id, name, intro, intro_version, begin, begin_version, chapter, chapter_version, outro, outro_version, credit,
        credit_version))

struct Grade
{
    static constexpr auto TableName = "Grade", KeyColumn = "id";

    int id = 0;
    QString name = "";
    QString description = "";
    // Stored as a number, and any value but 0 reads as true. It starts false, unlike the field of
    // the same name in Thematic.
    bool visible = false;
    bool is_checked = false;
    // One school level's id, as text.
    QString id_school_levels{};
    // As in SchoolLevel.
    QString intro = "", intro_version = "";
    QString begin = "", begin_version = "";
    QString chapter = "", chapter_version = "";
    QString outro = "", outro_version = "";
    QString credit = "", credit_version = "";
    QString version = "";
    QString title_grade = "";

    int CompareTo(const Grade& other) const { return CompareKeys(id, other.id); }
};
// The media pairs start at column 6 here, not at 2 as in SchoolLevel, so the two tables cannot
// share a column number.
BOOST_DESCRIBE_STRUCT(Grade, (),
    (id, name, description, visible, is_checked, id_school_levels, intro, intro_version, begin, begin_version, chapter,
        chapter_version, outro, outro_version, credit, credit_version, version, title_grade))

// A topic of lessons.
struct Thematic
{
    static constexpr auto TableName = "Thematic", KeyColumn = "id";

    int id = 0;
    QString name = "";
    QString description = "";
    int school_level = 0;
    // Starts true, so a topic made without this value is visible, whereas a Grade is not.
    bool visible = true;
    bool is_checked = false;

    int CompareTo(const Thematic& other) const { return CompareKeys(id, other.id); }
};
// Both flags come last, as columns 4 and 5, after school_level at 3.
BOOST_DESCRIBE_STRUCT(Thematic, (), (id, name, description, school_level, visible, is_checked))
