// Times the app's own code for scripts/bench, one figure per command, and prints "key value" lines for it to read.
// Times are in milliseconds of wall-clock time, memory in megabytes.
#include "core/ZipUtil.h"
#include "data/DatabaseConnector.h"
#include "data/GenericRepository.h"
#include "demo/DemoServer.h"
#include "net/HttpUtil.h"
#include "net/ServerRecords.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

void Print(const char* key, double value)
{
    std::printf("%s %.3f\n", key, value);
    std::fflush(stdout);
}

// The peak resident memory of this process so far.
double PeakMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

// As the start-up does with a table's answer: read the records, convert, sort by id and replace the table's rows.
template <class Load, class Row>
std::size_t SyncTable(const QString& answerFile, Row (Load::*convert)() const)
{
    const QString text = QString::fromUtf8(ReadAll(answerFile));
    const auto response = Json::Parse<HttpResponse<std::vector<Load>>>(text);
    if (!response || response->code != 0)
        throw std::runtime_error("unusable answer in " + answerFile.toStdString());
    const std::vector<Load> data = response->data.value_or(std::vector<Load>());
    std::vector<Row> rows;
    std::ranges::transform(data, std::back_inserter(rows), convert);
    std::ranges::sort(rows, {}, &Row::id);
    GenericRepository<Row>().ReplaceAll(rows);
    return rows.size();
}

// sync DATABASE WARDS_ANSWER SCHOOLS_ANSWER
int Sync(const QStringList& arguments)
{
    DatabaseConnector::Instance().CreateDatabase(arguments.at(0));
    QElapsedTimer timer;
    timer.start();
    const std::size_t wards = SyncTable(arguments.at(1), &DistrictLoad::ToDistrict);
    const std::size_t schools = SyncTable(arguments.at(2), &SchoolLoad::ToSchool);
    Print("ms", double(timer.nsecsElapsed()) / 1e6);
    Print("rows", double(wards + schools));
    DatabaseConnector::Instance().Close();
    return EXIT_SUCCESS;
}

// extract ZIP FOLDER
int Extract(const QStringList& arguments)
{
    QElapsedTimer timer;
    timer.start();
    ZipUtil::ExtractZip(arguments.at(0), arguments.at(1));
    Print("ms", double(timer.nsecsElapsed()) / 1e6);
    return EXIT_SUCCESS;
}

Routine Download(QString url, QString path, int* status)
{
    const double before = PeakMegabytes();
    QElapsedTimer timer;
    timer.start();
    HttpUtil::DownloadWaiter download(url, path);
    co_await download;
    Print("ms", double(timer.nsecsElapsed()) / 1e6);
    Print("growth_mb", PeakMegabytes() - before);
    *status = download.Result.Error ? EXIT_FAILURE : EXIT_SUCCESS;
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char** argv)
{
    const QString command = argc > 1 ? QString(argv[1]) : QString();
    QStringList arguments;
    for (int index = 2; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    try {
        if (command == "sync" && arguments.size() == 3) {
            const QCoreApplication application(argc, argv);
            return Sync(arguments);
        }
        if (command == "national-data" && arguments.size() == 2)
            return Demo::WriteNationalData(arguments.at(0), arguments.at(1)) ? EXIT_SUCCESS : EXIT_FAILURE;
        if (command == "extract" && arguments.size() == 2)
            return Extract(arguments);
        if (command == "download" && arguments.size() == 2) {
            const Runtime runtime(argc, argv, Runtime::Mode::RealTime);
            int status = EXIT_FAILURE;
            Scenes::Persistent().StartRoutine(Download(arguments.at(0), arguments.at(1), &status));
            QGuiApplication::exec();
            return status;
        }
    } catch (const std::exception& error) {
        QTextStream(stderr) << "zor-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    QTextStream(stderr) << "usage: zor-bench national-data SOURCE TARGET | sync DATABASE WARDS SCHOOLS | extract ZIP "
                           "FOLDER | download URL FILE\n";
    return 2;
}
