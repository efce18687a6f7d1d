/*
 * Converts loosely typed JSON values to C++ types, and single values back to text. Each Read
 * returns false and leaves its output untouched when the value does not fit. The bool, integer and
 * float versions go through the one for double, so what counts as a number is decided there.
 */
#include "platform/Json.h"

#include <QJsonDocument>
#include <QLocale>

#include <cmath>
#include <limits>

namespace Json {
namespace {

template <class Number>
bool ReadNumber(const QJsonValue& value, Number& out)
{
    double number = 0;
    // The upper bound is left out: for 64-bit integers it rounds up to a value that does not fit.
    if (!Read(value, number) || number < double(std::numeric_limits<Number>::lowest())
        || number >= double(std::numeric_limits<Number>::max()) + 1)
        return false;
    // For integers the cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    out = static_cast<Number>(number);
    return true;
}

} // namespace

bool Read(const QJsonValue& value, QString& out)
{
    // Numbers are written without an exponent, in the fewest digits that restore them: 1e6 gives
    // "1000000". Null, arrays and objects are refused.
    if (value.isString())
        out = value.toString();
    else if (value.isDouble())
        out = QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    else if (value.isBool())
        out = value.toBool() ? "true" : "false";
    else
        return false;
    return true;
}

bool Read(const QJsonValue& value, double& out)
{
    bool usable = value.isDouble() || value.isBool();
    double number = value.isBool() ? double(value.toBool()) : value.toDouble();
    if (value.isString()) {
        // " True " reads as 1 and "2.5" as 2.5, while an empty text fails.
        const QString text = value.toString().trimmed().toLower();
        usable = text == "true" || text == "false";
        number = usable ? double(text == "true") : text.toDouble(&usable);
    }
    // Text such as "inf" or "nan" converts without error, so it has to be refused here.
    if (!usable || !std::isfinite(number))
        return false;
    out = number;
    return true;
}

bool Read(const QJsonValue& value, bool& out)
{
    double number = 0;
    if (!Read(value, number))
        return false;
    out = number != 0;
    return true;
}

bool Read(const QJsonValue& value, int& out)
{
    return ReadNumber(value, out);
}

bool Read(const QJsonValue& value, qint64& out)
{
    return ReadNumber(value, out);
}

bool Read(const QJsonValue& value, float& out)
{
    return ReadNumber(value, out);
}

QJsonValue ParseValue(const QByteArray& utf8)
{
    const QJsonDocument document = QJsonDocument::fromJson(utf8);
    if (document.isObject())
        return document.object();
    // Text that does not parse gives Undefined, which differs from a JSON null.
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(QJsonValue::Undefined);
}

QString WriteScalar(const QJsonValue& value)
{
    // QJsonDocument holds only arrays and objects, so the value is wrapped and the brackets are
    // cut off: [true] becomes true. Strings keep their quotes and escapes.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.sliced(1, array.size() - 2));
}

} // namespace Json
