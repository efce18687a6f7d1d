/*
 * Copies the source folder file by file, then writes four lists over their copies, grown to fixed
 * sizes. Existing records stay in front and new ones follow, computed from a running number with
 * no randomness, so the same source gives the same data. Provinces must be grown before wards, and
 * wards before schools, because each new record takes its parent's id from the grown list.
 */
#include "demo/DataFolder.h"
#include "demo/DemoServer.h"

#include <QFile>
#include <QJsonArray>

#include <functional>

namespace Demo {
namespace {

constexpr int ProvinceCount = 63;
constexpr int WardCount = 11000;
constexpr int SchoolCount = 45000;
constexpr int LessonCount = 2000;

// A two-word place name, numbered once the pairs run out.
QString PlaceName(int number)
{
    static const QStringList first = QString("An Bình Cẩm Đại Đông Đức Hòa Hưng Long Mỹ Nghĩa Ninh Phú Phước Quảng "
                                             "Tân Thanh Thuận Vĩnh Xuân Yên")
                                         .split(' ');
    static const QStringList second = QString("Châu Điền Giang Hải Hiệp Khánh Khê Lâm Lộc Lợi Minh Phong Sơn Thạnh "
                                              "Thắng Thịnh Thọ Thủy Tiến Trường")
                                          .split(' ');
    // The 21 first and 20 second words make 420 pairs: 0 is "An Châu", 21 is "An Điền", and 420 is
    // "An Châu 2".
    const qsizetype round = number / (first.size() * second.size());
    const QString name = first.at(number % first.size()) + ' ' + second.at(number / first.size() % second.size());
    return round == 0 ? name : name + ' ' + QString::number(round + 1);
}

// Appends what `make` returns for 0, 1, 2..., each under the next free id, until the list has `size` records.
QJsonArray Grown(QJsonArray list, int size, const std::function<QJsonObject(int)>& make)
{
    // New ids start above the highest one present: a list with ids 3 and 7, grown to four records,
    // gets 8 and 9. A list already long enough comes back unchanged.
    int id = 0;
    for (const auto record : list)
        id = std::max(id, record.toObject().value("id").toInt());
    for (int number = 0; list.size() < size; ++number) {
        QJsonObject record = make(number);
        record.insert("id", ++id);
        list.append(record);
    }
    return list;
}

// Goes round and round the list.
QJsonObject Nth(const QJsonArray& list, int number)
{
    // The list must not be empty, as the remainder by zero is undefined. WriteNationalData checks
    // the two lists that are not grown first.
    return list.at(number % list.size()).toObject();
}

} // namespace

bool WriteNationalData(const QString& source, const QString& target)
{
    const DataFolder from(source);
    const DataFolder to(target);
    // Puts the marker in place of itself, so the written lists still contain "{base}" for a later
    // Read to fill in.
    const auto read = [&](const QString& name) { return from.Read(name, "{base}").toArray(); };
    const auto write = [&](const QString& name, const QJsonArray& list) {
        return WriteFile(to.Path(name + ".json"), QJsonDocument(list).toJson(QJsonDocument::Compact));
    };

    const QJsonArray levels = read("school-levels");
    const QJsonArray sampleLessons = read("lessons");
    if (levels.isEmpty() || sampleLessons.isEmpty())
        return false;
    for (const QString& name : FilesUnder(source)) {
        QFile file(from.Path(name));
        if (!file.open(QIODevice::ReadOnly) || !WriteFile(to.Path(name), file.readAll()))
            return false;
    }

    const QJsonArray provinces = Grown(read("provinces"), ProvinceCount, [](int number) {
        return QJsonObject{{"name", "Tỉnh " + PlaceName(number)}, {"area_id", number % 3 + 1}};
    });
    const QJsonArray wards = Grown(read("districts"), WardCount, [&](int number) {
        // Wards are dealt to the provinces in turn, and the name changes after each round. With 63
        // provinces, number 130 is in round 2, so it is "Xã Cẩm Châu" in the province at index 4.
        const int inProvince = number / ProvinceCount;
        return QJsonObject{{"name", (inProvince % 4 == 0 ? "Phường " : "Xã ") + PlaceName(inProvince)},
            {"province_id", Nth(provinces, number).value("id")}};
    });
    const QJsonArray schools = Grown(read("schools"), SchoolCount, [&](int number) {
        // The level changes after each 11000 schools, so a round gives every ward one school of a
        // level. With 11000 wards, number 11005 has the second level and the ward at index 5.
        const QJsonObject level = Nth(levels, number / WardCount);
        return QJsonObject{{"name", "Trường " + level["name"].toString() + ' ' + PlaceName(number % 997)},
            {"school_level_id", level["id"]}, {"district_id", Nth(wards, number).value("id")}};
    });
    const QJsonArray lessons = Grown(sampleLessons, LessonCount, [&](int number) {
        QJsonObject lesson = Nth(sampleLessons, number);
        // The place in the grown list, counted from one: with 10 samples, the first copy is 11.
        const qsizetype position = sampleLessons.size() + number + 1;
        lesson.insert("name", lesson.value("name").toString() + QString(" (tiết %1)").arg(position));
        // Keeps the sample's own "borrows", or else takes the sample's id. The id must be read
        // here, before Grown puts a new one over it.
        lesson.insert("borrows", lesson.value("borrows").toInt(lesson.value("id").toInt()));
        lesson.insert("stt", position);
        lesson.insert("order", position);
        return lesson;
    });
    // Stops at the first list that cannot be written; the files written before it stay in the
    // target.
    return write("provinces", provinces) && write("districts", wards) && write("schools", schools)
        && write("lessons", lessons);
}

} // namespace Demo
