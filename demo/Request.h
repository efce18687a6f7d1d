// One HTTP request as the demo server received it.
#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QString>

namespace Demo {

struct Request
{
    QString Method;
    QString Path; // decoded, without the query: "/api/lessons"
    QString Query; // as sent, without the "?": "isAdmin=1"
    QMap<QString, QString> Headers; // names in lower case
    QByteArray Body;

    QString Header(const QString& name) const { return Headers.value(name.toLower()); }
    QJsonObject Json() const { return QJsonDocument::fromJson(Body).object(); }
};

} // namespace Demo
