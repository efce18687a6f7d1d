// The home screen's lists: the lessons of one grade and those of one topic, each with the state it has for this user.
// A list is a model, so that its view makes only the rows in sight.
#pragma once

#include "data/Lesson.h"
#include "data/UserRecords.h"
#include "platform/SceneObject.h"

#include <QAbstractListModel>
#include <QColor>

// The two pictures of one of a row's marks.
class LessonIcon : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(QString, activeImg)
    ZOR_FIELD(QString, inactiveImg)

public:
    QString Image(bool active) const { return active ? activeImg : inactiveImg; }
};

// What the rows show. A mark that a row does not have is an empty picture key.
class LessonRows : public QAbstractListModel
{
public:
    struct Row
    {
        LessonItem item;
        QColor background;
        QString lock, check, pen;
    };

    const std::vector<Row>& All() const { return _rows; }
    void Replace(std::vector<Row> rows);

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(_rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<Row> _rows;
};

class LessonList : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list is a LessonPanel or a TopicPanel.")
    ZOR_FIELD(QQmlComponent*, lessonItemTemplate)
    ZOR_FIELD(QColor, whiteBackground)
    ZOR_FIELD(QColor, grayBackground)
    // Lock, check and pen.
    ZOR_LIST(LessonIcon, icons)
    Q_PROPERTY(QObject* rows READ Rows CONSTANT)
    // The rows are what a search found.
    ZOR_STATE(bool, searched, Searched)

public:
    using Icon = LessonIcon;

    // The same values as LessonState, for the rows' layout.
    enum Standing { Locked, Available, Completed, Private };
    Q_ENUM(Standing)

    // `listId` is the grade's or the topic's id.
    void LoadLessons(int listId, const QString& searchText);
    bool IsLessonCompleted(int lessonId) const;
    static Lesson ConvertToLesson(const LessonItem& item) { return item.ConvertToLesson(); }
    static void OnLessonClick(const Lesson& lesson);
    Q_INVOKABLE void OnRowClick(int index);
    LessonRows* Rows() { return &_rows; }

protected:
    // All that the two lists differ in.
    struct Kind
    {
        int LessonItem::*listKey;
        bool (RoleOption::*isListAllowed)(int) const;
        // What a lesson that is not public is to a leader or a teacher.
        LessonState unpublished;
        void (*log)(const QString&);
    };

    explicit LessonList(Kind kind)
        : _kind(kind)
    {
    }

    void OnCreate() override;

private:
    std::vector<LessonItem*> Choose(std::vector<LessonItem>& cache, int listId, const QString& searchText) const;
    LessonState StateOf(const LessonItem& lesson, const RoleOption& options) const;
    LessonRows::Row MakeRow(const LessonItem& lesson, size_t index) const;

    Kind _kind;
    std::optional<ZORUser> userData;
    LessonLearned lessonLearned;
    LessonRows _rows;
};

class LessonPanel : public LessonList
{
    Q_OBJECT
    QML_ELEMENT

public:
    LessonPanel()
        : LessonList({&LessonItem::grade_id, &RoleOption::IsGradeAvailble, LessonState::PRIVATE, Log::Info})
    {
    }
};

class TopicPanel : public LessonList
{
    Q_OBJECT
    QML_ELEMENT

public:
    TopicPanel()
        : LessonList({&LessonItem::thematic_id, &RoleOption::IsThematicAvailble, LessonState::LOCKED, Log::Warning})
    {
    }
};
