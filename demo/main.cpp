/*
 * Runs the demo server as a command-line program: it checks the options, starts the server, writes
 * the settings file if asked, prints the accounts and waits for a signal to end. The main thread
 * runs no event loop; it sleeps in sigwait. Each step that fails prints its reason to stderr and
 * ends with a failure status.
 */
#include "demo/DemoServer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <csignal>

namespace {

int Fail(const QString& reason)
{
    QTextStream(stderr) << "zor-demo-server: " << reason << '\n';
    return EXIT_FAILURE;
}

void PrintWelcome(const Demo::DemoServer& server)
{
    QTextStream out(stdout);
    out << "ZOR demo server listening on " << server.BaseUrl() << "\nDemo accounts:\n";
    for (const Demo::DemoAccount& account : Demo::DemoAccounts)
        out << QString::asprintf("  %-22s %-22s %s\n", account.Email, account.Password, account.Description);
}

} // namespace

int main(int argc, char* argv[])
{
    // Blocked before any thread exists, so that they reach only the wait at the end.
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Serves ZOR's demo data on this machine only.");
    parser.addHelpOption();
    parser.addOptions({
        {"root", "The folder of data to serve.", "DIR"},
        {"port", "The port to listen on; 0 picks a free one.", "N", "0"},
        {"write-config", "Write the app's settings for this server, once it listens.", "FILE"},
        {"log-requests", "Print each request and the status of its answer: \"GET /api/lessons 200\"."},
    });
    // Ends the program by itself for --help or an unknown option.
    parser.process(application);

    if (!parser.isSet("root") || !QFileInfo(parser.value("root")).isDir())
        return Fail("--root must name a folder of data");
    bool isPort = false;
    // Leaves isPort false for text that is no number and for one out of range, such as 70000.
    const int port = parser.value("port").toUShort(&isPort);
    if (!isPort)
        return Fail("--port must be a number from 0 to 65535");

    Demo::DemoServer server(parser.value("root"));
    if (parser.isSet("log-requests")) {
        // Set before Start, so that the first request is printed too. Qt::endl flushes, so a line
        // shows at once even through a pipe.
        server.OnAnswered([](const Demo::Request& request, int status) {
            QTextStream(stdout) << request.Method << ' ' << request.Path << ' ' << status << Qt::endl;
        });
    }
    if (!server.Start(port))
        return Fail(QString("cannot listen on port %1").arg(port));
    // Must follow Start: with port 0 the real port is not known until the server listens.
    if (parser.isSet("write-config") && !server.WriteConfig(parser.value("write-config")))
        return Fail("cannot write " + parser.value("write-config"));
    PrintWelcome(server);

    int received = 0;
    // A signal that came during the start is still pending and ends this wait at once.
    sigwait(&endings, &received);
    return EXIT_SUCCESS;
}
