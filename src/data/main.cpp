// Writes the database that ships with the app: the nine tables, and no rows. The build runs it.
#include "data/DatabaseConnector.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    if (argc != 2) {
        Log::Error("Usage: zor-make-database FILE");
        return EXIT_FAILURE;
    }
    const QString path = QCoreApplication::arguments().at(1);
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    const bool made = Guarded([&] { DatabaseConnector::Instance().CreateDatabase(path); });
    DatabaseConnector::Instance().Close();
    return made ? EXIT_SUCCESS : EXIT_FAILURE;
}
