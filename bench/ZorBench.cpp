// Times the app's own code for scripts/bench, one figure per command, and prints "key value" lines for it to read.
// Times are in milliseconds of wall-clock time, memory in megabytes.
#include "app/Application.h"
#include "core/ZipUtil.h"
#include "data/DatabaseConnector.h"
#include "data/GenericRepository.h"
#include "demo/DemoServer.h"
#include "lesson/LessonScene.h"
#include "lesson/slides/PhotoSlidePanel.h"
#include "net/HttpUtil.h"
#include "net/ServerRecords.h"
#include "platform/Device.h"
#include "platform/Picture.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "platform/VideoPlayer.h"
#include "services/StudyManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextStream>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>

namespace {

void Print(const char* key, double value)
{
    // The key and the figure are parted by one space, and three decimals keep microseconds when
    // the value is in milliseconds.
    std::printf("%s %.3f\n", key, value);
    // A pipe to a reading script is buffered in blocks, so without the flush a figure could stay
    // unseen until the process ends.
    std::fflush(stdout);
}

// The peak resident memory of this process so far.
double PeakMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // The line looks like "VmHWM:   204800 kB": the six characters of the label are cut, the first
    // word is taken, and 204800 / 1024 gives 200 megabytes. A file that cannot be opened or has no
    // such line gives -1.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // Throws instead of returning nothing, so that an unreadable file ends the command with a
    // message and is not timed as an empty answer.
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
    // An answer that does not parse is refused like one with a code other than 0, before the table
    // is touched.
    if (!response || response->code != 0)
        throw std::runtime_error("unusable answer in " + answerFile.toStdString());
    // An answer with code 0 but no data counts as an empty list, so the table is replaced with no
    // rows and 0 is returned.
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
    // The database is made before the clock starts, so the figure holds the reading, parsing,
    // converting and storing of both tables but not the creation.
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

// The resident memory of this process now.
double ResidentMegabytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

double MainThreadMilliseconds()
{
    // This clock belongs to the calling thread, so the result is the main thread's only when the
    // call is made there. It stands still while the thread sleeps or waits.
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

// The processor time of all threads.
double ProcessMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds
        = [](const timeval& time) { return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3; };
    // User and system time are added: 1.5 s of the one and 0.25 s of the other give 1750 ms. Since
    // all threads count, this can grow faster than wall-clock time.
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

// The root item must already be in a window, because the pointer is followed unchecked.
QQuickWindow& Window()
{
    return *Scenes::Root().window();
}

// Counts the frames that the window puts out, and the main thread's processor time from each to the next, and of that
// the time that drawing the scene took.
class FrameMeter
{
public:
    FrameMeter()
    {
        // By the time a frame is swapped its drawing is over, so _drawing holds that frame's share
        // and can be stored beside its cost. The first frame only sets the starting point: three
        // frames give two costs.
        _connections[0] = QObject::connect(&Window(), &QQuickWindow::frameSwapped, &Window(), [this] {
            const double now = MainThreadMilliseconds();
            if (_last >= 0) {
                costs.push_back(now - _last);
                drawing.push_back(_drawing);
            }
            _last = now;
            _drawing = 0;
            ++frames;
        });
        // The clock has to be read at the moment drawing begins and in the thread that draws; a
        // queued call would come too late and time something else.
        _connections[1] = QObject::connect(
            &Window(), &QQuickWindow::beforeRendering, &Window(), [this] { _drawingSince = MainThreadMilliseconds(); },
            Qt::DirectConnection);
        // Adds to _drawing instead of setting it, so several rounds of drawing before one swap are
        // all counted for that frame.
        _connections[2] = QObject::connect(
            &Window(), &QQuickWindow::afterRendering, &Window(),
            [this] { _drawing += MainThreadMilliseconds() - _drawingSince; }, Qt::DirectConnection);
    }
    // The connected lambdas hold the address of this object, and a copy would cut the original's
    // connections when it is destroyed.
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;
    ~FrameMeter()
    {
        // The window outlives the meter, so a connection left in place would call a lambda whose
        // object is gone.
        for (const QMetaObject::Connection& connection : _connections)
            QObject::disconnect(connection);
    }

    int frames = 0;
    // costs and drawing run in parallel: the same index is the same frame, which Frames relies on
    // to subtract one from the other.
    std::vector<double> costs;
    std::vector<double> drawing;

private:
    std::array<QMetaObject::Connection, 3> _connections;
    // Below zero means that no frame has been seen yet.
    double _last = -1;
    double _drawing = 0;
    double _drawingSince = 0;
};

// Takes the values by copy, because sorting them in place would lose the frame order that the
// caller may still need.
double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return -1;
    std::ranges::sort(values);
    // The index is cut down to a whole number: 250 values at 0.99 give 247.5, so index 247, the
    // third largest. With 50 values it is 49, the largest. The cap keeps a fraction of 1 inside
    // the vector; no values at all give -1.
    return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size())))];
}

// Opens the package as the lesson card does once it is downloaded, and stops at the begin screen.
Routine OpenLesson(QString zip)
{
    // Soak comes here once per round in the same process, so this setting up is done only while
    // the database is not open yet.
    if (!DatabaseConnector::Instance().IsOpen()) {
        // As the splash does.
        Device::Current().SetFullScreen(true);
        co_await DatabaseConnector::Instance().Create();
    }
    const Lesson lesson{.id = 900, .name = "An toàn giao thông", .grade_id = 18};
    QDir().mkpath(QFileInfo(lesson.ZipPath()).path());
    // QFile::copy refuses to overwrite, so a package left by an earlier run has to go first.
    QFile::remove(lesson.ZipPath());
    if (!QFile::copy(zip, lesson.ZipPath()))
        throw std::runtime_error("cannot copy the package");
    StudyManager::Instance->SetLesson(lesson);
    StudyManager::Instance->StartLesson();
    // The scene's name and its instance are both awaited, because the lines below use the instance
    // at once.
    while (Scenes::CurrentName() != "LessonScene" || !LessonScene::Instance)
        co_await NextFrame();
    co_await Seconds(0.25);
    // Playing the contents is left to the callers, so that they can connect signals and start
    // clocks just before it.
    LessonScene::Instance->PlayBegin();
}

// Searches the item and its descendants, depth first, for a picture that has a sprite and is
// decoded. A hidden or fully transparent item rules out everything below it. Opacity is each
// item's own value, so it is tested at every level; ancestors of the first item are not looked at.
bool SlideShown(QQuickItem* item)
{
    if (!item || !item->isVisible() || item->opacity() == 0)
        return false;
    const auto* picture = qobject_cast<Picture*>(item);
    if (picture && picture->GetSprite() && picture->IsDecoded())
        return true;
    return std::ranges::any_of(item->childItems(), SlideShown);
}

// From the start of the part to the first frame that shows the first picture.
Routine FirstSlide(QString zip)
{
    co_await OpenLesson(zip);
    QElapsedTimer timer;
    double shownAt = -1;
    // With the window as context the lambda runs in the window's thread. Only the first frame that
    // shows a picture sets shownAt; later ones leave it alone.
    const QMetaObject::Connection drawn
        = QObject::connect(&Window(), &QQuickWindow::frameSwapped, &Window(), [&shownAt, &timer] {
              if (shownAt < 0 && SlideShown(PhotoSlidePanel::Instance->uiPhotoSlide->contentView))
                  shownAt = double(timer.nsecsElapsed()) / 1e6;
          });
    // There is no co_await between the connection and this start, so no frame can read the timer
    // before it runs.
    timer.start();
    LessonScene::Instance->PlayContents();
    // The wait only notices that the time has been taken. The figure comes from the lambda, so the
    // length of this pause does not enter it.
    while (shownAt < 0)
        co_await Seconds(0.001);
    // The lambda refers to variables of this routine, and frames go on being swapped, so it must
    // be cut off before the routine ends.
    QObject::disconnect(drawn);
    Print("ms", shownAt);
    // The peak never falls, so waiting two more seconds lets it take in what is loaded just after
    // the first picture.
    co_await Seconds(2);
    Print("peak_mb", PeakMegabytes());
    QCoreApplication::quit();
}

Routine Idle(QString zip)
{
    co_await OpenLesson(zip);
    bool music = false;
    // Connected before the contents are played, or a start of the music during that call would be
    // missed.
    QObject::connect(LessonScene::Instance, &LessonScene::partMusicStarted, [&music] { music = true; });
    LessonScene::Instance->PlayContents();
    // The slide's entrance, the music's start, and the controls fading out after five seconds without a touch.
    co_await Seconds(7);
    // Made only after the waiting, so that the frames of the entrance and of the fading controls
    // are not counted.
    FrameMeter meter;
    const double cpu = ProcessMilliseconds();
    QElapsedTimer timer;
    timer.start();
    co_await Seconds(10);
    Print("music", music ? 1 : 0);
    Print("frames", meter.frames);
    Print("seconds", double(timer.nsecsElapsed()) / 1e9);
    // Milliseconds over nanoseconds, hence the 1e6: 500 ms of processor time in 10 s is 500 / 1e10
    // * 1e6 * 100 = 5 percent. One fully used core is 100, so several busy threads can exceed
    // that.
    Print("cpu_percent", (ProcessMilliseconds() - cpu) / double(timer.nsecsElapsed()) * 1e6 * 100);
    QCoreApplication::quit();
}

// Plays the lesson's video part, and measures the whole process's processor time and the frames dropped.
Routine Video(QString zip, double seconds)
{
    co_await OpenLesson(zip);
    LessonScene::Instance->PlayContents();
    VideoPlayer* player = nullptr;
    // Looks up to 200 times, 0.05 s apart, so for about 10 s. The player is searched for anew each
    // time, as it may not be in the panel yet.
    for (int wait = 0; wait < 200 && !(player && player->IsPlaying()); ++wait) {
        co_await Seconds(0.05);
        player = FindIn<VideoPlayer>(LessonScene::Instance->videoStoryPanel);
    }
    if (!player || !player->IsPlaying()) {
        QTextStream(stderr) << "zor-bench: the video did not start\n";
        QCoreApplication::exit(EXIT_FAILURE);
        // exit() only tells the event loop to end; without this return the routine would go on
        // with a player that is null or not playing.
        co_return;
    }
    // Past the start, as the peer's measurement is.
    co_await Seconds(2);
    const double cpu = ProcessMilliseconds();
    // The count so far is subtracted below, so frames dropped while the video started are left
    // out.
    const qint64 dropped = player->DroppedFrames();
    QElapsedTimer timer;
    timer.start();
    co_await Seconds(seconds);
    Print("cpu_percent", (ProcessMilliseconds() - cpu) / double(timer.nsecsElapsed()) * 1e6 * 100);
    Print("dropped", double(player->DroppedFrames() - dropped));
    // This is how many frames were due, not a count of those shown: at 25 a second, 10 s give 250.
    // It is what the dropped ones can be measured against.
    Print("frames", player->FrameRate() * double(timer.nsecsElapsed()) / 1e9);
    QCoreApplication::quit();
}

// Shows each game of the lesson for a while, and gives each one's 99th percentile of main-thread time per frame.
Routine Frames(QString zip, double seconds)
{
    co_await OpenLesson(zip);
    LessonScene::Instance->PlayContents();
    co_await Seconds(1);
    const auto& parts = StudyManager::Instance->LessonPlay()->parts;
    for (int index = 0; index < int(parts.size()); ++index) {
        if (!parts[size_t(index)] || LessonScene::KindOf(*parts[size_t(index)]) != LessonPartType::QUIZ_GAME)
            continue;
        if (!LessonScene::Instance->JumpToPart(index))
            continue;
        // Each game gets its own meter, made after the jump. As the first frame only sets the
        // starting point, the work of the jump itself is in no cost.
        FrameMeter meter;
        co_await Seconds(seconds);
        // If the lesson has moved on by itself, the costs belong to two parts and are thrown away.
        // Fewer than two frames leave no cost to report.
        if (LessonScene::Instance->CurrentPartIndex() != index || meter.costs.empty())
            continue;
        // The subtraction is done frame by frame, because percentiles cannot be subtracted. Costs
        // of 10 and 12 with drawing of 9 and 4 leave 1 and 8; the highest is 8, while 12 - 9 would
        // give 3.
        std::vector<double> besidesDrawing;
        std::ranges::transform(meter.costs, meter.drawing, std::back_inserter(besidesDrawing), std::minus());
        std::printf("game_%s %.3f\n", qPrintable(parts[size_t(index)]->type), Percentile(meter.costs, 0.99));
        std::printf("drawing_%s %.3f\n", qPrintable(parts[size_t(index)]->type), Percentile(meter.drawing, 0.99));
        std::printf("besides_%s %.3f\n", qPrintable(parts[size_t(index)]->type), Percentile(besidesDrawing, 0.99));
        std::printf("frames_%s %d\n", qPrintable(parts[size_t(index)]->type), meter.frames);
        std::fflush(stdout);
    }
    QCoreApplication::quit();
}

// Plays the lesson from its first part to its last, again and again, going home after each time.
Routine Soak(QString zip, int times, double secondsPerPart)
{
    for (int time = 1; time <= times; ++time) {
        co_await OpenLesson(zip);
        LessonScene::Instance->PlayContents();
        const int parts = int(StudyManager::Instance->LessonPlay()->parts.size());
        // NextPart is called once per part, so also after the last one. With 3 parts of 2 s each,
        // a round plays for about 6 s.
        for (int part = 0; part < parts; ++part) {
            co_await Seconds(secondsPerPart);
            LessonScene::Instance->NextPart();
        }
        LessonScene::Instance->GoToHomeScreen();
        // The next round may begin only from the home screen, or OpenLesson would find the old
        // lesson scene still current and not wait for a new one.
        while (Scenes::CurrentName() != "HomeScene")
            co_await NextFrame();
        co_await Seconds(1);
        // Memory in use now, not the peak, which could never fall: figures that keep rising from
        // rss_1 on show memory that is not given back between rounds.
        std::printf("rss_%d %.3f\n", time, ResidentMegabytes());
        std::fflush(stdout);
    }
    QCoreApplication::quit();
}

// Runs the app as its main() does, with the settings of CONFIG, and then the routine.
int PlayLesson(int argc, char** argv, const QString& config, const std::function<Routine()>& routine)
{
    const Runtime runtime(argc, argv, Runtime::Mode::RealTime);
    const Application application(AppSettings::Read(config));
    // The routine is created here and not by the caller, since its first steps need the runtime
    // and the application. Its arguments are passed by value, so they live on in the routine while
    // it waits.
    Scenes::Persistent().StartRoutine(routine());
    return QGuiApplication::exec();
}

// The peak memory is read when a quarter of the file is in, and at the end: constant memory keeps the two level.
Routine Download(QString url, QString path, int* status)
{
    // Stays -1 when no progress of a quarter or more is reported. Only the first such report is
    // used, so later growth shows up in peak_mb alone.
    double quarterPeak = -1;
    HttpUtil::SendRequestOptions options;
    options.OnProgress = [&quarterPeak](float fraction) {
        if (fraction >= 0.25F && quarterPeak < 0)
            quarterPeak = PeakMegabytes();
    };
    QElapsedTimer timer;
    timer.start();
    HttpUtil::DownloadWaiter download(url, path, options);
    co_await download;
    Print("ms", double(timer.nsecsElapsed()) / 1e6);
    Print("quarter_peak_mb", quarterPeak);
    Print("peak_mb", PeakMegabytes());
    *status = download.Result.Error ? EXIT_FAILURE : EXIT_SUCCESS;
    // quit() makes exec() return 0 whatever happened, which is why the outcome goes through
    // status.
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
        // A command with the wrong number of arguments matches no branch and ends at the usage
        // text.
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
            // Failure until the download says otherwise, so an event loop that ends early is not
            // taken for success. The variable outlives the routine's use of it, as exec() returns
            // before this block is left.
            int status = EXIT_FAILURE;
            Scenes::Persistent().StartRoutine(Download(arguments.at(0), arguments.at(1), &status));
            QGuiApplication::exec();
            return status;
        }
        if (command == "first-slide" && arguments.size() == 2)
            return PlayLesson(argc, argv, arguments.at(0), [&] { return FirstSlide(arguments.at(1)); });
        if (command == "idle" && arguments.size() == 2)
            return PlayLesson(argc, argv, arguments.at(0), [&] { return Idle(arguments.at(1)); });
        if (command == "video" && arguments.size() == 3)
            return PlayLesson(
                argc, argv, arguments.at(0), [&] { return Video(arguments.at(1), arguments.at(2).toDouble()); });
        if (command == "frame" && arguments.size() == 3)
            return PlayLesson(
                argc, argv, arguments.at(0), [&] { return Frames(arguments.at(1), arguments.at(2).toDouble()); });
        if (command == "soak" && arguments.size() == 4)
            return PlayLesson(argc, argv, arguments.at(0),
                [&] { return Soak(arguments.at(1), arguments.at(2).toInt(), arguments.at(3).toDouble()); });
    } catch (const std::exception& error) {
        QTextStream(stderr) << "zor-bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    QTextStream(stderr)
        << "usage: zor-bench national-data SOURCE TARGET | sync DATABASE WARDS SCHOOLS | extract ZIP "
           "FOLDER | download URL FILE\n"
           "       | first-slide CONFIG ZIP | idle CONFIG ZIP | video CONFIG ZIP SECONDS | frame CONFIG ZIP SECONDS"
           " | soak CONFIG ZIP TIMES SECONDS_PER_PART\n";
    // Differs from EXIT_FAILURE, so a script can tell a wrong call from a failed measurement.
    return 2;
}
