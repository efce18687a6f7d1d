// The folder a demo server answers from. Nothing is kept, so an edit shows with the next request.
#pragma once

#include <QJsonValue>
#include <QStringList>

namespace Demo {

class DataFolder
{
public:
    explicit DataFolder(QString root);

    // The place of `relative` under the root; empty when it would lead elsewhere.
    QString Path(const QString& relative) const;

    // The content of `name`.json with `baseUrl` in place of every "{base}"; undefined when missing or malformed.
    QJsonValue Read(const QString& name, const QString& baseUrl = {}) const;

private:
    QString _root;
};

// Every file under `folder` that is not hidden, relative to it, in name order.
QStringList FilesUnder(const QString& folder);

// Makes the file's folder too. The file appears whole or not at all.
bool WriteFile(const QString& path, const QByteArray& content);

} // namespace Demo
