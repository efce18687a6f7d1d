// Ways to spoil bytes and JSON at random for the abuse tests, drawn from the app's seeded generator, so that a case
// is its seed alone.
#pragma once

#include "platform/Random.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>

#include <sys/stat.h>
#include <zip.h>

namespace Spoil {

inline int Pick(int count)
{
    return Random::Range(0, count);
}

inline bool Chance(int percent)
{
    return Pick(100) < percent;
}

inline QByteArray LongText()
{
    return QByteArray(Pick(2) ? 100 : 200000, "aẠ/x"[Pick(4)]);
}

// A JSON value of another type, or one that strains a reader, as raw text. `hostile` may give a string of it.
inline QByteArray OddValue(const std::function<QString()>& hostile)
{
    static const QByteArrayList plain{"null", "true", "0", "-1", "1e308", "-9223372036854775809",
        "123456789012345678901234567890", "2147483648", R"("")", "[]", "{}"};
    const qsizetype pick = Pick(int(plain.size()) + 3);
    if (pick < plain.size())
        return plain[pick];
    if (pick == plain.size())
        return '"' + LongText() + '"';
    if (pick == plain.size() + 1)
        return '"' + hostile().replace('\\', "\\\\").toUtf8() + '"';
    const int depth = Pick(2) ? 50 : 20000;
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// Replaces one value anywhere in the document, found by a walk that stops at a random depth.
inline QByteArray SwapValue(const QByteArray& text, const std::function<QString()>& hostile)
{
    QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isNull())
        return text;
    const QString marker = "@@abuse@@";
    std::function<QJsonValue(QJsonValue)> swap = [&](QJsonValue value) -> QJsonValue {
        if (value.isObject() && !value.toObject().isEmpty() && Chance(80)) {
            QJsonObject object = value.toObject();
            const QString key = object.keys()[Pick(int(object.size()))];
            if (Chance(10))
                object.remove(key);
            else
                object[key] = swap(object[key]);
            return object;
        }
        if (value.isArray() && !value.toArray().isEmpty() && Chance(80)) {
            QJsonArray array = value.toArray();
            const int index = Pick(int(array.size()));
            if (Chance(10))
                array.insert(index, array[index]);
            else
                array[index] = swap(array[index]);
            return array;
        }
        return marker;
    };
    const QJsonValue root = swap(document.isObject() ? QJsonValue(document.object()) : document.array());
    const QByteArray swapped = root.isObject() ? QJsonDocument(root.toObject()).toJson()
        : root.isArray()                       ? QJsonDocument(root.toArray()).toJson()
                                               : QByteArray('"' + marker.toUtf8() + '"');
    return QByteArray(swapped).replace('"' + marker.toUtf8() + '"', OddValue(hostile));
}

// Flipped bits, dropped runs of bytes, or a cut.
inline QByteArray SpoilBytes(QByteArray bytes)
{
    if (bytes.isEmpty())
        return bytes;
    switch (Pick(3)) {
    case 0:
        for (int flips = 1 + Pick(8); flips > 0; --flips) {
            const int at = Pick(int(bytes.size()));
            bytes[at] = char(bytes[at] ^ (1 << Pick(8)));
        }
        break;
    case 1:
        for (int drops = 1 + Pick(8); drops > 0 && !bytes.isEmpty(); --drops)
            bytes.remove(Pick(int(bytes.size())), 1 + Pick(16));
        break;
    default:
        bytes.truncate(Pick(int(bytes.size())));
        break;
    }
    return bytes;
}

struct ZipEntry
{
    QString name;
    QByteArray content;
    bool link = false;
};

// Adds the entries to the zip at `path`, or to a new one, as they stand, whatever the names: libzip turns down only a
// name twice. Each is stored or deflated at random.
inline bool AddToZip(const QString& path, const std::vector<ZipEntry>& entries, bool fresh = false)
{
    zip_t* archive = zip_open(path.toUtf8().constData(), fresh ? ZIP_CREATE | ZIP_TRUNCATE : ZIP_CREATE, nullptr);
    if (!archive)
        return false;
    for (const ZipEntry& entry : entries) {
        zip_source_t* source = zip_source_buffer(archive, entry.content.constData(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            continue;
        }
        zip_set_file_compression(archive, index, Chance(50) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        if (entry.link)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777U) << 16);
    }
    return zip_close(archive) == 0;
}

} // namespace Spoil
