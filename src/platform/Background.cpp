#include "platform/Background.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <map>

namespace {

// Reports stay on the main thread, and so does the letting go of whatever they hold.
std::map<quint64, std::function<void()>> backgroundReports;

// Not Qt's global pool: scaling a picture hands out work to that one and waits for it.
QThreadPool& Workers()
{
    static QThreadPool pool;
    return pool;
}

} // namespace

void Background::Run(std::function<void()> work, std::function<void()> onDone)
{
    static quint64 lastId = 0;
    const quint64 id = ++lastId;
    backgroundReports.emplace(id, std::move(onDone));
    Workers().start([id, work = std::move(work)] {
        Guarded(work);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [id] { Guarded(backgroundReports.extract(id).mapped()); },
            Qt::QueuedConnection);
    });
}

bool Background::IsBusy()
{
    return !backgroundReports.empty();
}

void Background::Finish()
{
    while (IsBusy()) {
        Workers().waitForDone();
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    }
}
