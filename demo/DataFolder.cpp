/*
 * Maps relative names to paths under a root, parses the JSON files found there, and lists and
 * writes files.
 */
#include "demo/DataFolder.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace Demo {

DataFolder::DataFolder(QString root)
    : _root(std::move(root))
{
}

QString DataFolder::Path(const QString& relative) const
{
    // Only a whole ".." segment is refused: "a/../b" gives an empty path, "a..b" does not.
    if (relative.split('/').contains("..") || relative.contains('\\') || relative.contains(QChar::Null))
        return {};
    return _root + '/' + relative;
}

QJsonValue DataFolder::Read(const QString& name, const QString& baseUrl) const
{
    // A refused name gives an empty path, which does not open, so it reads as undefined too.
    QFile file(Path(name + ".json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonValue::Undefined;
    QJsonParseError error;
    // Replaced in the raw bytes before parsing, so the address goes in unescaped and an error's
    // offset counts in the replaced text.
    const auto document = QJsonDocument::fromJson(file.readAll().replace("{base}", baseUrl.toUtf8()), &error);
    if (document.isNull()) {
        qWarning("%s, byte %d: %s", qPrintable(file.fileName()), error.offset, qPrintable(error.errorString()));
        return QJsonValue::Undefined;
    }
    return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
}

QStringList FilesUnder(const QString& folder)
{
    const QDir root(folder);
    QStringList files;
    for (QDirIterator entry(root.absolutePath(), QDir::Files, QDirIterator::Subdirectories); entry.hasNext();)
        files.append(root.relativeFilePath(entry.next()));
    files.sort();
    return files;
}

bool WriteFile(const QString& path, const QByteArray& content)
{
    // Until commit the bytes sit in a temporary file in the same folder, so the folder must exist
    // first, and a failed step leaves an older file untouched.
    QSaveFile file(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly)
        && file.write(content) == content.size() && file.commit();
}

} // namespace Demo
