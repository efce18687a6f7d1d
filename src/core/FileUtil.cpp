/*
 * Wraps Qt's and the standard library's file operations so that their failures are handled in one
 * way. Deleting and making go through LogFailure and return normally, while reading throws. Both
 * listings share ListInNameOrder, which sorts by a key made for each name. Confine works on the
 * text alone and does not touch the disk.
 */
#include "core/FileUtil.h"

#include "platform/Log.h"

#include <QDir>

#include <algorithm>
#include <filesystem>

namespace FileUtil {
namespace {

void LogFailure(const char* operation, const QString& path, const QString& error)
{
    Log::Error(QString("%1 '$%2' error. Error: $%3").arg(operation, path, error));
}

// Qt's folder operations do not say why they failed.
void ChangeFolder(const char* operation, const QString& path, auto change)
{
    // Given an error code to fill, std::filesystem reports a failure there instead of throwing, so
    // the caller can go on.
    std::error_code error;
    change(std::filesystem::path(path.toStdU16String()), error);
    if (error)
        LogFailure(operation, path, QString::fromStdString(error.message()));
}

// A text that sorts as the name should: each number loses its leading zeros and is preceded by its length.
QString NaturalKey(const QString& name)
{
    // Checks the bound first, so it may be asked about the place just past the end.
    const auto isDigit = [&](qsizetype i) { return i < name.size() && name[i] >= '0' && name[i] <= '9'; };
    QString key;
    for (qsizetype i = 0; i < name.size();) {
        if (!isDigit(i)) {
            key += name[i++].toCaseFolded();
            continue;
        }
        // Stops at the last digit of the run, so 000 becomes 0 and not nothing.
        while (name[i] == '0' && isDigit(i + 1))
            ++i;
        const qsizetype start = i;
        while (isDigit(i))
            ++i;
        // The length is compared before the digits: 2 has length 1 and 10 has length 2, so 2 sorts
        // first. The 0 in front keeps numbers where digits stand among other characters.
        key += QString("0") + QChar(int(i - start)) + name.sliced(start, i - start);
    }
    return key;
}

QStringList ListInNameOrder(const QString& folder, QDir::Filters filters)
{
    if (!DirectoryExists(folder))
        return {};
    std::vector<std::pair<QString, QString>> entries;
    for (const QString& name : QDir(folder).entryList(filters | QDir::NoDotAndDotDot, QDir::NoSort))
        entries.emplace_back(NaturalKey(name), name);
    // Names with equal keys, such as 1.png and 01.png, fall back to the plain name, so the order
    // does not depend on the disk.
    std::sort(entries.begin(), entries.end());
    QStringList paths;
    for (const auto& [key, name] : entries)
        paths << QDir::cleanPath(folder + '/' + name);
    return paths;
}

} // namespace

bool FileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

bool DirectoryExists(const QString& path)
{
    return QFileInfo(path).isDir();
}

void DeleteFile(const QString& path)
{
    QFile file(path);
    // A missing file, or a path that is a folder, is passed over without a log entry.
    if (FileExists(path) && !file.remove())
        LogFailure("Delete file", path, file.errorString());
}

void EnsureDirectoryExists(const QString& path)
{
    if (DirectoryExists(path))
        return;
    ChangeFolder("Ensure directory exists", path,
        [](const auto& folder, auto& error) { std::filesystem::create_directories(folder, error); });
}

void DeleteDirectory(const QString& path, bool recursive)
{
    if (!DirectoryExists(path))
        return;
    // Without `recursive`, a folder that still holds something is kept and the refusal is logged.
    ChangeFolder("Delete directory", path, [recursive](const auto& folder, auto& error) {
        if (recursive)
            std::filesystem::remove_all(folder, error);
        else
            std::filesystem::remove(folder, error);
    });
}

std::optional<QByteArray> ReadAllBytes(const QString& path)
{
    if (!FileExists(path))
        return std::nullopt;
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Checked after both steps, so it catches a failed open as well as a failed read. An empty
    // file passes and gives empty bytes, not none.
    if (file.error() != QFile::NoError)
        throw std::runtime_error(QString("Cannot read '%1': %2").arg(path, file.errorString()).toStdString());
    return bytes;
}

QString ReadAllText(const QString& path, QStringConverter::Encoding encoding)
{
    const auto bytes = ReadAllBytes(path);
    if (!bytes)
        return {};
    QStringDecoder decoder(QStringConverter::encodingForData(*bytes).value_or(encoding));
    const QString text = decoder(*bytes);
    // An empty file must give a text that is not null, because null tells the caller that the file
    // is missing.
    return text.isNull() ? QString("") : text;
}

QStringList GetDirectories(const QString& path)
{
    return ListInNameOrder(path, QDir::Dirs | QDir::Hidden);
}

QStringList GetFiles(const QString& folder)
{
    return ListInNameOrder(folder, QDir::Files);
}

std::optional<QString> Confine(const QString& folder, const QString& outsideText)
{
    // Cleaning resolves inner steps up, so a text that climbs out is left with them at its front:
    // a/../b becomes b and is accepted, a/../../b becomes ../b and is refused.
    const QString relative = QDir::cleanPath(QString(outsideText).replace('\\', '/'));
    const bool namesDrive = relative.size() >= 2 && relative[1] == ':' && relative[0].isLetter();
    // An empty folder is refused because joining it with a slash would name a place at the root of
    // the disk.
    if (folder.isEmpty() || outsideText.contains(QChar::Null) || namesDrive || relative.startsWith('/')
        || relative.section('/', 0, 0) == "..")
        return std::nullopt;
    return QDir::cleanPath(folder + '/' + relative);
}

} // namespace FileUtil
