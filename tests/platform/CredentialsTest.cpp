/*
 * Checks that a secret can be written, read and removed through the system's keyring and stands in
 * no file in readable form.
 */
#include "platform/Credentials.h"
#include "support/AppTest.h"
#include "support/System.h"

#include <QDirIterator>

using CredentialsTest = AppTest;

TEST_F(CredentialsTest, TheSystemsKeyringHoldsASecretThatNoFileShows)
{
    if (ChildTest::Argument().isEmpty()) {
        // A bus and a keyring of its own. The keyring ends with the bus.
        ChildTest child("keyring", TempPath(""),
            {"dbus-run-session", "--", "sh", "-c",
                R"(printf unlock | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 && exec "$@")",
                "sh"});
        // The parent only starts this same test again inside that session and stops here, so the
        // steps below run against the separate keyring.
        EXPECT_TRUE(child.Passed(90'000));
        return;
    }

    CredentialStore store;
    const auto read = [&] {
        // Shared with the callback, so an answer that comes after the wait has ended still has a
        // place to go. An empty optional means no answer yet, which differs from an empty text.
        const auto answer = std::make_shared<std::optional<QString>>();
        store.Read("entry", [answer](const QString& text) { *answer = text; });
        return WaitUntil([&] { return answer->has_value(); }) ? **answer : "no answer";
    };
    const QString secret = "open sesame 8121";
    EXPECT_EQ(read(), "");
    store.Write("entry", secret);
    EXPECT_EQ(read(), secret);

    QStringList searched;
    for (QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QByteArray content = ReadFile(files.next());
        // Base64 is looked for as well, since it hides a text without protecting it.
        EXPECT_FALSE(content.contains(secret.toUtf8()) || content.contains(secret.toUtf8().toBase64()))
            << files.filePath().toStdString();
        searched << files.fileName();
    }
    // Proves that the search came across the keyring's own file; without it, a search of the wrong
    // folder would pass too.
    EXPECT_THAT(searched, testing::Contains("login.keyring"));

    store.Remove("entry");
    EXPECT_EQ(read(), "");
}
