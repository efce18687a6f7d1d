// The answer to one request, before it is put on the wire.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace Demo {

struct Reply
{
    int Status = 200;
    QByteArray ContentType = "application/json; charset=utf-8";
    QByteArray Body = {};
    QString File = {}; // when set, this file is streamed in place of Body
    QMap<QString, QString> Headers = {};
};

} // namespace Demo
