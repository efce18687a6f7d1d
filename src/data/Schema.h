// How a stored record maps to its table: the columns, the statements that write a row, and typed conditions.
#pragma once

#include "data/Stored.h"

#include <QStringList>
#include <QVariant>

// The SQL of one table. Names come from the record's description, never from outside.
struct Schema
{
    template <Stored T>
    static const Schema& Of()
    {
        static const Schema schema = [] {
            Schema made(T::TableName, T::KeyColumn);
            const T sample;
            ForEachField(sample, [&]<class Field>(const char* name, const Field&) {
                made.AddColumn(name, std::is_same_v<Field, QString>);
            });
            return made;
        }();
        return schema;
    }

    QString Create() const;
    // In storage order.
    QString Select(const QString& condition) const;
    QString DeleteAll() const;
    // Each takes all of a record's fields as its parameters, in order.
    QString Insert() const;
    QString InsertOrReplace() const;
    QString UpdateByKey() const;
    // Takes the field at KeyIndex().
    QString DeleteByKey() const;
    // Throws for a table that has no key.
    int KeyIndex() const;

    static QString Quoted(const QString& name) { return '"' + name + '"'; }

private:
    Schema(const QString& table, const QString& key);
    void AddColumn(const QString& name, bool isText);
    QString Values() const;

    QString _table;
    QString _key;
    QStringList _columns;
    QStringList _definitions;
};

template <class Field>
QVariant ToColumnValue(const Field& field)
{
    if constexpr (std::is_same_v<Field, QString>)
        return field;
    else
        return static_cast<int>(field);
}

// A condition on the rows of T's table; an empty one holds for every row.
//     Where(&District::province_id) == id && Where(&District::s_name).Contains(key)
template <Stored T>
struct Condition
{
    QString sql = "1";
    QVariantList values{};

    Condition operator&&(const Condition& other) const { return Joined("AND", other); }
    Condition operator||(const Condition& other) const { return Joined("OR", other); }

private:
    Condition Joined(const char* word, const Condition& other) const
    {
        return {QString("(%1) %2 (%3)").arg(sql, word, other.sql), values + other.values};
    }
};

template <Stored T, class Field>
class Where
{
public:
    explicit Where(Field T::*member)
    {
        const T sample;
        ForEachField(sample, [&](const char* name, const auto& field) {
            if (static_cast<const void*>(&field) == &(sample.*member))
                _column = Schema::Quoted(name);
        });
    }

    // A null text equals only a null text.
    Condition<T> operator==(const Field& value) const { return {_column + " IS ?", {ToColumnValue(value)}}; }
    Condition<T> operator!=(const Field& value) const { return {_column + " IS NOT ?", {ToColumnValue(value)}}; }
    // Letter for letter: "%" and "_" are no wildcards.
    Condition<T> Contains(const QString& text) const
    {
        return {"instr(" + _column + ", ifnull(?, '')) > 0", {QVariant(text)}};
    }

private:
    QString _column;
};
