// File and folder operations. Those that make or delete something log a failure and let the caller go on; those that
// read throw when a file is there but cannot be read.
#pragma once

#include <QStringConverter>
#include <QStringList>

#include <optional>

namespace FileUtil {

bool FileExists(const QString& path);
bool DirectoryExists(const QString& path);
void DeleteFile(const QString& path);
void EnsureDirectoryExists(const QString& path);
void DeleteDirectory(const QString& path, bool recursive);

// None when there is no such file.
std::optional<QByteArray> ReadAllBytes(const QString& path);
// A null text when there is no such file. A byte-order mark overrules `encoding`.
QString ReadAllText(const QString& path, QStringConverter::Encoding encoding = QStringConverter::Utf8);

// Full paths in name order, ignoring case, with runs of digits compared as numbers: 2.png comes before 10.png.
QStringList GetDirectories(const QString& path);
// Leaves out hidden files, such as the "._1.png" that a Mac puts beside "1.png".
QStringList GetFiles(const QString& folder);

// The path that a text from a server or a package names within `folder`, with no "/" at its end. None when the text
// is absolute or climbs out. A backslash counts as a separator.
std::optional<QString> Confine(const QString& folder, const QString& outsideText);

} // namespace FileUtil
