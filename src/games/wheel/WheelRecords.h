// The wheel game's question file, its slices, and the records of the teams, the letter keys and the answer's cells.
#pragma once

#include "platform/Fields.h"
#include "platform/Json.h"

#include <QColor>
#include <QtQml/qqml.h>

struct QuestionWheelJson
{
    QString q{};
    // Words separated by single spaces. Every other character is one cell.
    QString a{};
};
BOOST_DESCRIBE_STRUCT(QuestionWheelJson, (), (q, a))

struct QuestionWheelContainerJson
{
    std::vector<QuestionWheelJson> data{};
    QString type{};
};
BOOST_DESCRIBE_STRUCT(QuestionWheelContainerJson, (), (data, type))

struct QuestionWheel
{
    QString question{};
    QString answer{};
};

// One slice of the wheel, as the layout lists them.
class WheelSlice : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum WheelType { LOST_TURN = 0, SCORE = 1, DOUBLE = 2, LUCKY = 3, DIVINE = 4, MORE_TURN = 5 };
    Q_ENUM(WheelType)

    ZOR_FIELD(WheelType, type, SCORE)
    // The words on the slice; for SCORE the points, which may have a "+" before them.
    ZOR_FIELD(QString, value)
    // Its weight in the draw.
    ZOR_FIELD(double, rate, 1)
    ZOR_FIELD(QColor, color, Qt::white)

public:
    // The points of a SCORE slice: its value without its "+" signs, or 0 when that is no whole number.
    int Points() const;
};

// The slices, in wheel order, and the questions of the part being played.
class WheelContainer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_LIST(WheelSlice, slices)

public:
    // A question whose answer has nothing but spaces is left out: it would have no cells to open.
    void SetData(const QuestionWheelContainerJson& json);

    std::vector<QuestionWheel> questions;
};

struct UserInfo
{
    // The team's label: 1, 2 ...
    QString id{};
    int score = 0;
    // Whether it is this team's turn.
    bool turn = false;
};

// RIGHT and WRONG have their colours on the keys, but the game gives neither.
enum class CharStatus { DEFAULT = 0, SELECTING = 1, SELECTED = 2, RIGHT = 3, WRONG = 4 };

struct CharSelectInfo
{
    // One letter, "A" to "Z".
    QString value{};
    CharStatus status = CharStatus::DEFAULT;
};

struct CharAnswerInfo
{
    // One character of the answer.
    QString strValue{};
    bool open = false;
};
