// Reads and writes records, described once with Boost.Describe, as JSON whose keys are the field names.
// Reading is as lenient as hand-written lesson files and real servers need: unknown keys are skipped, a missing, null
// or unusable value leaves the field's default, and scalars convert (2 and "2", 1 and true). Only a record that is no
// record of its kind without some of its keys names them, and is then not read from a text that lacks one:
//
//     static constexpr std::array RequiredKeys{"code"};
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

// Calls visit(name, field) for each public field of a record in declaration order, inherited ones first.
template <class T, class Visit>
void ForEachField(T& record, Visit visit)
{
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<std::remove_const_t<T>, mod_public | mod_inherited>>(
        [&](auto member) { visit(member.name, record.*member.pointer); });
}

namespace Json {

template <class T>
concept HasRequiredKeys = requires
{
    T::RequiredKeys;
};

// Each gives false, leaving `out` alone, when the value cannot be one of its kind.
bool Read(const QJsonValue& value, QString& out);
bool Read(const QJsonValue& value, bool& out);
bool Read(const QJsonValue& value, int& out);
bool Read(const QJsonValue& value, qint64& out);
bool Read(const QJsonValue& value, float& out);
bool Read(const QJsonValue& value, double& out);

template <class T>
bool Read(const QJsonValue& value, T& out)
{
    if constexpr (std::is_enum_v<T>) {
        int number = 0;
        if (!Read(value, number))
            return false;
        out = static_cast<T>(number);
    } else if constexpr (Record<T>) {
        if (!value.isObject())
            return false;
        const QJsonObject object = value.toObject();
        const auto isRequired = [](std::string_view name) {
            if constexpr (HasRequiredKeys<T>)
                return std::ranges::find(T::RequiredKeys, name) != std::end(T::RequiredKeys);
            else
                return false;
        };
        const auto readFields = [&](T& record) {
            bool whole = true;
            ForEachField(record, [&](const char* name, auto& field) {
                if (!Read(object.value(QLatin1String(name)), field) && isRequired(name))
                    whole = false;
            });
            return whole;
        };
        if constexpr (HasRequiredKeys<T>) {
            T read = out;
            if (!readFields(read))
                return false;
            out = std::move(read);
        } else {
            readFields(out);
        }
    } else if constexpr (requires { out.has_value(); }) {
        typename T::value_type present{};
        if (!Read(value, present))
            return false;
        out = std::move(present);
    } else {
        if (!value.isArray())
            return false;
        // An unusable entry keeps its place as a default one, since positions carry meaning.
        const QJsonArray array = value.toArray();
        out = T(array.size());
        for (qsizetype i = 0; i < array.size(); ++i)
            Read(array.at(i), out[i]);
    }
    return true;
}

// Undefined when the text is not a JSON object or array.
QJsonValue ParseValue(const QByteArray& utf8);

// None when the text is not JSON of T's kind.
template <class T>
std::optional<T> Parse(const QByteArray& utf8)
{
    std::optional<T> result;
    Read(ParseValue(utf8), result);
    return result;
}

template <class T>
std::optional<T> Parse(const QString& text)
{
    return Parse<T>(text.toUtf8());
}

QString WriteScalar(const QJsonValue& value);

// Compact JSON text, with keys in declaration order.
template <class T>
QString Write(const T& value)
{
    QStringList parts;
    if constexpr (std::is_enum_v<T>) {
        return WriteScalar(static_cast<int>(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, QString>) {
        return WriteScalar(value);
    } else if constexpr (Record<T>) {
        ForEachField(
            value, [&](const char* name, const auto& field) { parts << WriteScalar(name) + ':' + Write(field); });
        return '{' + parts.join(',') + '}';
    } else if constexpr (requires { value.has_value(); }) {
        return value ? Write(*value) : QString("null");
    } else {
        for (const auto& item : value)
            parts << Write(item);
        return '[' + parts.join(',') + ']';
    }
}

} // namespace Json
