#include "lesson/quiz/QuizPanel.h"
#include "platform/Scenes.h"
#include "platform/Stage.h"
#include "platform/Transfer.h"
#include "services/AppManager.h"
#include "services/StudyManager.h"
#include "support/LessonTest.h"
#include "ui/controls/InputField.h"
#include "ui/dialogs/Dialogs.h"

#include <QElapsedTimer>
#include <QKeySequence>

#include <deque>
#include <random>
#include <set>

namespace {

// A class's worth of careless hands on the whole app: random taps, keys, typing, waits and now and then a new window
// size, in runs that start at the start-up screen, the sign-in, the home screen or any screen of the first sample
// lesson. After each run the teacher's short way home must lead to the home screen. ZOR_ABUSE_SEED and
// ZOR_ABUSE_COUNT (the number of events) make a long run; a failure names the run that plays its case again.
class RandomInputTest : public LessonTest
{
protected:
    // Events of one run, unless ZOR_ABUSE_RUN says otherwise. A long run has longer runs, for time, and still many of
    // them, so that every place is a start again and again.
    static constexpr int EventsPerShortRun = 30;
    static constexpr int EventsPerLongRun = 500;
    static constexpr int LongCount = 10000;
    // What the way home may take, each step a tap, a key or a wait of a second.
    static constexpr int MostStepsHome = 120;

    // The last events, for the message of a failure.
    void Record(const QString& event)
    {
        recent.push_back(QString("%1 %2 %3").arg(Scenes::CurrentName(), PartName(), event));
        if (recent.size() > RecentKept)
            recent.pop_front();
        if (qEnvironmentVariableIsSet("ZOR_ABUSE_TRACE"))
            std::cerr << recent.back().toStdString() << '\n';
    }
    static QString PartName()
    {
        if (Scenes::CurrentName() != "LessonScene" || !LessonScene::Instance)
            return {};
        return QString("%1/%2").arg(int(Scene().PartType())).arg(PartIndex());
    }
    std::string Recent() const { return QStringList(recent.begin(), recent.end()).join('\n').toStdString(); }

    int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(generator); }
    bool Chance(int percent) { return Pick(100) < percent; }

    // The places a run starts from: the start-up, the sign-in, home, the lesson's intro and its begin screen, then each
    // part of the lesson, and after them its credits.
    static constexpr int PlacesBeforeParts = 5;
    int PlaceCount() const { return PlacesBeforeParts + partCount + 1; }

    void StartAt(int place)
    {
        if (!AppManager::Instance->GetUser())
            SignInAs(Demo::Teacher);
        if (place < 3) {
            LoadScene(std::array{"SplashScene", "SignInScene", "HomeScene"}[size_t(place)]);
            return;
        }
        package.clear();
        OpenDemoLesson(1);
        const int part = place - PlacesBeforeParts;
        if (part == -1) {
            Advance(0.25s);
            Scene().PlayBegin();
        } else if (part >= 0) {
            SkipToContents();
            if (part < partCount)
                Scene().JumpToPart(part);
            else
                Scene().PlayCredit();
            // Past the title card, which a tap on the forward button would skip with the part.
            Advance(4s);
        }
        Settle();
    }

    // Whatever a hand can reach: shown, enabled, and taking a press.
    static QList<QQuickItem*> Reachable()
    {
        QList<QQuickItem*> found;
        for (QQuickItem* item : FindAllIn<QQuickItem>(Root())) {
            if (item->isEnabled() && (item->acceptedMouseButtons() & Qt::LeftButton) && item->width() > 0
                && item->height() > 0 && IsInSight(item))
                found << item;
        }
        return found;
    }

    QString RandomText()
    {
        static const QStringList texts{"a", "Ạ", "giaovien@zor.example", "123", "0912345678", "  ", "Lớp 1A",
            QString(300, u'đ'), "<b>x</b>", "'; DROP TABLE ZORUser; --", "\n", "%s%n", "😀"};
        return texts[Pick(int(texts.size()))];
    }

    void RandomKey()
    {
        // The keys that the app answers, and a few it does not.
        static const std::vector<Qt::Key> keys{Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageDown,
            Qt::Key_PageUp, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Backspace,
            Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_A, Qt::Key_Z, Qt::Key_0, Qt::Key_9, Qt::Key_F5, Qt::Key_Home,
            Qt::Key_End, Qt::Key_Delete, Qt::Key_Menu, Qt::Key_VolumeUp, Qt::Key_Back};
        const Qt::Key key = keys[size_t(Pick(int(keys.size())))];
        const QString name = QKeySequence(key).toString();
        if (Chance(10)) {
            // Held across something else, as a remote's button may be.
            Record("hold " + name);
            KeyDown(key);
            Wait(800);
            if (Chance(30))
                TapSomething();
            Record("let go " + name);
            KeyUp(key);
        } else {
            const bool shift = Chance(5);
            Record("press " + QString(shift ? "shift " : "") + name);
            Press(key, shift ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }

    void TapSomething()
    {
        const QList<QQuickItem*> items = Reachable();
        QPoint at;
        if (items.isEmpty() || Chance(10)) {
            const QSize size = Stage::Instance().size();
            at = {Pick(size.width()), Pick(size.height())};
            Record(QString("tap at %1,%2").arg(at.x()).arg(at.y()));
        } else {
            const QQuickItem* item = items[Pick(int(items.size()))];
            // A control that lies partly off the window is touched on its part within.
            const QSize size = Stage::Instance().size();
            at = CentreOf(item);
            at = {std::clamp(at.x(), 0, size.width() - 1), std::clamp(at.y(), 0, size.height() - 1)};
            Record(QString("tap %1 \"%2\"").arg(item->metaObject()->className(), item->property("text").toString()));
        }
        Click(at);
    }

    void Wait(int most)
    {
        const int milliseconds = Pick(most);
        Record(QString("wait %1 ms").arg(milliseconds));
        Advance(std::chrono::milliseconds(milliseconds));
    }

    void OneEvent()
    {
        const int what = Pick(100);
        const QSize size = Stage::Instance().size();
        if (what < 50) {
            TapSomething();
        } else if (what < 72) {
            RandomKey();
        } else if (what < 76) {
            if (Stage::Instance().focusObject()) {
                const QString text = RandomText();
                Record("type " + text.left(20));
                Type(text);
            }
        } else if (what < 80) {
            const QPoint from(Pick(size.width()), Pick(size.height()));
            const QPoint to(Pick(size.width()), Pick(size.height()));
            const bool swipe = Chance(50);
            Record(QString("%1 %2,%3 to %4,%5")
                       .arg(swipe ? "swipe" : "drag")
                       .arg(from.x())
                       .arg(from.y())
                       .arg(to.x())
                       .arg(to.y()));
            swipe ? Swipe(from, to) : Drag(from, to);
        } else if (what < 99) {
            // Mostly short, sometimes long enough for a delayed step or a whole animation.
            Wait(std::array{16, 500, 3000, 8000}[size_t(Pick(4))]);
        } else {
            const bool wide = size.width() * 3 == size.height() * 4;
            Record(wide ? "resize to 16:9" : "resize to 4:3");
            wide ? Resize(1280, 720) : Resize(1024, 768);
        }
        // The test's device only notes a quit; the app carries on, as if started again.
        device.quit = false;
        Note();
    }

    void Note()
    {
        scenes.insert(Scenes::CurrentName());
        if (Scenes::CurrentName() != "LessonScene" || !LessonScene::Instance)
            return;
        kinds.insert(int(Scene().PartType()));
        if (Scene().quizPanel->isVisible() && Scene().GetCurrentPart())
            games.insert(Scene().GetCurrentPart()->type);
    }

    // What a teacher does to get home from wherever: answer a dialog, close a form, or in a lesson open the outline
    // and take its home button, stepping on while it is not there. One step each time; false when it takes too long.
    bool GoHome(int& steps)
    {
        waitedForMenu = 0;
        for (steps = 0; steps < MostStepsHome && !HasFailure(); ++steps) {
            const QString scene = Scenes::CurrentName();
            if (scene == "HomeScene")
                return true;
            StepHome(scene);
            Note();
            // A sheet slides, a dialog fades: each step takes the time a teacher would give it.
            Advance(0.5s);
            device.quit = false;
        }
        Screenshot("random-input-stuck");
        return Scenes::CurrentName() == "HomeScene";
    }

    template <class T>
    static T* ShownDialog()
    {
        for (T* dialog : FindAllIn<T>(Root())) {
            if (dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    bool TapIfInSight(const QString& name)
    {
        QQuickItem* item = FindItem(name);
        if (!item || !IsInSight(item) || !item->isEnabled()
            || !Stage::Instance().contentItem()->contains(QPointF(CentreOf(item))))
            return false;
        Record("way home: tap " + name);
        Tap(item);
        return true;
    }

    void StepHome(const QString& scene)
    {
        if (auto* alert = ShownDialog<UIAlertDialog>()) {
            Record("way home: close the alert");
            Tap(alert->buttonLabel);
            return;
        }
        if (auto* confirm = ShownDialog<UIConfirmDialog>()) {
            // At the start-up the question is whether to go on offline, which leads home; elsewhere no is the way.
            Record("way home: answer the question");
            Tap(scene == "SplashScene" ? confirm->buttonYesLabel : confirm->buttonNoLabel);
            return;
        }
        if (scene == "SplashScene") {
            // Its requests travel in real time; it goes on by itself, or asks.
            Record("way home: wait for the start-up");
            if (!PlayUntil([] { return Scenes::CurrentName() != "SplashScene" || ShownDialog<UIDialog>(); }))
                ADD_FAILURE() << "The start-up stands still, after\n" << Recent();
            return;
        }
        if (ShownDialog<UILoadingDialog>() || ShownDialog<UIProgressDialog>()) {
            Record("way home: wait");
            (void)PlayUntil([] { return !ShownDialog<UILoadingDialog>() && !ShownDialog<UIProgressDialog>(); }, 15s);
            return;
        }
        if (scene == "SignInScene") {
            if (TapIfInSight("Quay lại") || TapIfInSight("Đóng biểu mẫu"))
                return;
            auto* email = Find<InputField>("inputEmail");
            auto* password = Find<InputField>("inputPassword");
            if (email && password && IsInSight(email) && (email->Text() != Demo::Teacher.Email || !Chance(90))) {
                email->SetText(Demo::Teacher.Email);
                password->SetText(Demo::Teacher.Password);
            }
            if (!TapIfInSight("Đăng nhập"))
                Advance(1s);
            // The answer travels in real time.
            (void)PlayUntil([] { return Scenes::CurrentName() != "SignInScene" || !Transfer::AnyTimed(); }, 15s);
            return;
        }
        if (scene == "LessonScene") {
            // A move of the mouse brings the faded buttons back; one to the same place is no move.
            wiggle = !wiggle;
            Hover({Stage::Instance().width() / 2 + (wiggle ? 8 : 0), Stage::Instance().height() / 3});
            // The settings open over the lesson too.
            if (TapIfInSight("Đóng") || TapIfInSight("Bắt đầu") || TapIfInSight("Đóng hướng dẫn")
                || TapIfInSight("Trang chủ") || TapIfInSight("Mục lục"))
                return;
            const LessonPartType screen = Scene().PartType();
            if (screen == LessonPartType::INTRO || screen == LessonPartType::OUTTRO) {
                // Their videos play in real time, and cannot be skipped.
                Record("way home: watch");
                (void)PlayUntil([&] { return Scene().PartType() != screen; }, 3s);
                return;
            }
            if (screen == LessonPartType::BEGIN) {
                // Return goes on once its video has played, in real time.
                Record("way home: press return until it goes on");
                (void)PlayUntil(
                    [&] {
                        Press(Qt::Key_Return);
                        return Scene().PartType() != screen;
                    },
                    5s);
                return;
            }
            // The menu comes back a moment after a title card or a touch; a teacher waits for it before stepping on.
            if (++waitedForMenu < StepsBeforeForward) {
                Record("way home: wait for the menu");
            } else {
                waitedForMenu = 0;
                const bool credits = screen == LessonPartType::CREDIT;
                Record(credits ? "way home: press return" : "way home: press right");
                Press(credits ? Qt::Key_Return : Qt::Key_Right);
            }
        }
        Advance(1s);
    }

    static constexpr size_t RecentKept = 30;
    static constexpr int StepsBeforeForward = 4;
    int waitedForMenu = 0;
    bool wiggle = false;
    std::deque<QString> recent;
    std::mt19937 generator;
    int partCount = 0;
    std::set<QString> scenes;
    std::set<int> kinds;
    std::set<QString> games;
};

TEST_F(RandomInputTest, RandomHandsNeverBreakTheAppAndTheTeacherCanAlwaysGetHome)
{
    const quint32 seed
        = qEnvironmentVariableIsSet("ZOR_ABUSE_SEED") ? qEnvironmentVariable("ZOR_ABUSE_SEED").toUInt() : 20261229;
    const int count
        = qEnvironmentVariableIsSet("ZOR_ABUSE_COUNT") ? qEnvironmentVariableIntValue("ZOR_ABUSE_COUNT") : 630;
    OpenDemoLesson(1);
    partCount = int(StudyManager::Instance->LessonPlay()->parts.size());
    Scene().GoToHomeScreen();
    Settle();

    const int eventsPerRun = qEnvironmentVariableIsSet("ZOR_ABUSE_RUN") ? qEnvironmentVariableIntValue("ZOR_ABUSE_RUN")
        : count >= LongCount                                            ? EventsPerLongRun
                                                                        : EventsPerShortRun;
    QElapsedTimer clock;
    clock.start();
    int events = 0;
    int runs = 0;
    int longestWayHome = 0;
    for (; events < count && !HasFailure(); ++runs) {
        // The run's own seed, so that one run plays again by itself.
        const quint32 runSeed = seed + quint32(runs);
        SCOPED_TRACE(QString("ZOR_ABUSE_SEED=%1 ZOR_ABUSE_COUNT=%2 ZOR_ABUSE_RUN=%2")
                         .arg(runSeed)
                         .arg(eventsPerRun)
                         .toStdString());
        generator.seed(runSeed);
        StartAt(int(runSeed % quint32(PlaceCount())));
        Note();
        recent.clear();
        for (int event = 0; event < eventsPerRun && events < count && !HasFailure(); ++event, ++events)
            OneEvent();
        int steps = 0;
        EXPECT_TRUE(GoHome(steps)) << "The teacher cannot get home from " << Scenes::CurrentName().toStdString()
                                   << ", after\n"
                                   << Recent();
        longestWayHome = std::max(longestWayHome, steps);
        if (qEnvironmentVariableIsSet("ZOR_ABUSE_TRACE"))
            std::cerr << "Run " << runs << " from place " << runSeed % quint32(PlaceCount()) << ": home in " << steps
                      << " steps, at " << clock.elapsed() / 1000.0 << " s\n";
    }
    std::cerr << "Abuse: " << events << " random events in " << runs << " runs from seed " << seed << ", scenes";
    for (const QString& scene : scenes)
        std::cerr << ' ' << scene.toStdString();
    std::cerr << ", lesson screens";
    for (const int kind : kinds)
        std::cerr << ' ' << kind;
    std::cerr << ", games";
    for (const QString& game : games)
        std::cerr << ' ' << game.toStdString();
    std::cerr << ", the longest way home " << longestWayHome << " steps, " << clock.elapsed() / 1000.0 << " s\n";
    EXPECT_EQ(games.size(), 12U) << "Not every game was reached";
    EXPECT_EQ(scenes.size(), 4U) << "Not every scene was reached";
}

} // namespace
