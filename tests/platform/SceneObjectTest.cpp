/*
 * Checks how scene objects live and how time, input and scene changes reach them. Probes write
 * each hook to a journal owned by the fixture, and the tests compare that journal with the
 * expected order. Adding a probe wakes it, settles the frame and clears the journal, so a test
 * sees only what it causes afterwards. Two counting routines do the same for coroutines, with a
 * callback halfway through that can end their owner or throw. The clock moves only as far as a
 * test advances it, which makes the times exact.
 */
#include "platform/Assets.h"
#include "platform/Scenes.h"
#include "platform/Stage.h"
#include "support/AppTest.h"

#include <QTest>

namespace {

using testing::ElementsAre;

// Notes its hooks in a journal that it shares with other probes.
class Probe : public SceneObject
{
public:
    // Sets the QObject parent, which owns the probe, and the item parent, which places it in the
    // scene. No hook runs until Lifecycle::Awaken is called on the probe or on an object above it.
    Probe(QString name, QStringList& journal, QQuickItem* parent)
        : _name(std::move(name))
        , _journal(journal)
    {
        setParent(parent);
        setParentItem(parent);
        ListenToInput();
    }

    using SceneObject::SetUpdating;
    // Runs after the hook is noted, so whatever it sets off appears later in the journal.
    std::function<void(const QString&)> react;

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnKeyDown(const KeyEvent&) override { Note("down"); }
    void OnKeyUp(const KeyEvent&) override { Note("up"); }
    void OnPointerDown(const PointerEvent& pointer) override { Note(pointer.touch ? "touch" : "click"); }

private:
    void Note(const QString& hook)
    {
        _journal << _name + ' ' + hook;
        if (react)
            react(hook);
    }

    QString _name;
    QStringList& _journal;
};

class SceneObjectTest : public AppTest
{
protected:
    // Probes hold a reference to the journal and still write to it when they are destroyed, so
    // they have to go before the fixture's members do.
    ~SceneObjectTest() override { Scenes::UnloadAll(); }

    Probe* Add(const QString& name, QQuickItem* parent = &Scenes::Root())
    {
        auto* probe = new Probe(name, journal, parent);
        probe->SetLocalPosition({});
        Lifecycle::Awaken(probe);
        Settle();
        // Drops create, enable and start, and also anything that earlier probes had noted.
        journal.clear();
        return probe;
    }

    // Empties the journal as it reads it, so each expectation covers only what happened since the
    // last call.
    QString Journal() { return std::exchange(journal, {}).join(", "); }

    // The parameters are taken by value because the coroutine outlives the call. The callback runs
    // at 1 s, before the first entry, so a throw there leaves only the unwound entry.
    Routine Count(QString name, std::function<void()> midway)
    {
        // Notes the end however it comes: by finishing, by an exception or by the routine being
        // dropped at a wait.
        const auto note = qScopeGuard([&] { journal << name + " unwound"; });
        co_await Seconds(1);
        midway();
        journal << name + " 1";
        co_await Seconds(1);
        journal << name + " 2";
    }

    Routine CountNested(std::function<void()> midway)
    {
        co_await Count("inner", midway);
        // Reached only if the inner routine runs to its end.
        journal << "outer";
    }

    QStringList journal;
};

TEST_F(SceneObjectTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame)
{
    // Turns null when the object is deleted, which the last line of the test relies on.
    const QPointer parent = new Probe("parent", journal, &Scenes::Root());
    new Probe("child", journal, parent);
    Lifecycle::Awaken(parent);
    EXPECT_EQ(Journal(), "child create, parent create, child enable, parent enable");
    Settle();
    EXPECT_EQ(Journal(), "child start, parent start");

    parent->SetActive(false);
    parent->SetActive(true);
    // Destroy only marks the parent here. The disable and destroy hooks wait for the end of the
    // frame, children before their parent.
    parent->Destroy();
    EXPECT_EQ(Journal(), "child disable, parent disable, child enable, parent enable");
    Settle();
    EXPECT_EQ(Journal(), "child disable, parent disable, child destroy, parent destroy");
    EXPECT_FALSE(parent);
}

TEST_F(SceneObjectTest, AHookMayDeactivateWhatIsBeingActivated)
{
    Probe* parent = Add("parent");
    Probe* first = Add("first", parent);
    Probe* second = Add("second", parent);
    parent->SetActive(false);
    journal.clear();
    first->react = [&](const QString& hook) {
        if (hook == "enable")
            parent->SetActive(false);
    };
    parent->SetActive(true);
    Settle();
    EXPECT_EQ(Journal(), "first enable, first disable");
    EXPECT_FALSE(second->isVisible());
    // The second child is hidden only by its parent. Its own active flag was never changed, and it
    // never got an enable hook.
    EXPECT_TRUE(second->IsActive());
}

TEST_F(SceneObjectTest, RoutinesTweensAndLoadsEndWithTheirOwner)
{
    for (const bool destroy : {false, true}) {
        Probe* owner = Add("owner");
        Probe* target = Add("target");
        owner->StartRoutine(CountNested([] {}));
        owner->Play(MoveX(target, 100, 2).Ease(QEasingCurve::Linear)).OnComplete([&] { journal << "moved"; });
        // At 1.5 s the routine is between its two waits, and the linear move has covered 1.5 / 2
        // of 100, which is 75.
        Advance(1.5s);
        const auto sound = Assets::Load<AudioClip>("music/tune-1");
        sound.Then(*owner, [&](const AudioClipPtr&) { journal << "loaded"; });
        if (destroy) {
            owner->Destroy();
        } else {
            owner->SetActive(false);
            // Activating the owner again does not bring back what the deactivation ended.
            owner->SetActive(true);
        }
        Advance(5s);
        // The load itself completes. Only the callback tied to the owner is dropped.
        EXPECT_TRUE(sound.Succeeded());
        // The pattern leaves out the owner's own hooks.
        EXPECT_THAT(journal.filter(QRegularExpression("^(?!owner)")), ElementsAre("inner 1", "inner unwound"));
        EXPECT_NEAR(target->LocalX(), 75, 1);
    }
}

TEST_F(SceneObjectTest, WorkThatEndsItsOwnOwnerStopsAtItsNextWait)
{
    const std::function<void(Probe*)> endings[] = {[](Probe* owner) { owner->SetActive(false); },
        [](Probe* owner) { owner->Destroy(); }, [](Probe* owner) { Lifecycle::DestroyNow(owner); }};
    for (const auto& end : endings) {
        Probe* owner = Add("owner");
        owner->StartRoutine(CountNested([&] { end(owner); }));
        Advance(5s);
        // The callback returns into the running routine, which still notes its first entry and is
        // dropped at the next co_await.
        EXPECT_THAT(journal.filter(QRegularExpression("^(?!owner)")), ElementsAre("inner 1", "inner unwound"));

        owner = Add("owner");
        owner->Sequence().Call([&] { end(owner); }).Then(MoveX(owner, 5, 1)).Call([&] { journal << "late"; });
        Advance(5s);
        EXPECT_FALSE(journal.contains("late"));
    }
}

TEST_F(SceneObjectTest, AnErrorEndsOnlyItsOwnRoutine)
{
    AllowWarning("broken");
    Probe* owner = Add("owner");
    owner->StartRoutine(CountNested([] { throw std::runtime_error("broken"); }));
    owner->StartRoutine(Count("other", [] {}));
    Advance(3s);
    // The error is thrown before the first entry and also ends the outer routine that awaits it.
    // The second routine runs to its end.
    EXPECT_EQ(Journal(), "inner unwound, other 1, other 2, other unwound");
    EXPECT_EQ(Logged("broken"), 1);
}

TEST_F(SceneObjectTest, ASequenceKeepsItsStoryboardAndSleepsThroughWaits)
{
    Probe* box = Add("box");
    box->setOpacity(0);
    // One loop lasts 3 s: a wait until 1, the move out until 2 with the fade from 1.25 to 1.5
    // beside it, and the move back until 3. Two loops end at 6 s.
    box->Sequence()
        .Wait(1)
        .Then(MoveX(box, 100, 1))
        .With(Fade(box, 1, 0.25).Delay(0.25).OnComplete([&] { journal << "faded"; }))
        .Then(MoveX(box, 0, 1).Ease(QEasingCurve::Linear))
        .Loops(2)
        .OnComplete([&] { journal << "done"; });
    Advance(0.5s);
    // During a plain wait nothing needs frames, so the clock does not tick.
    EXPECT_FALSE(Clock::IsTicking());
    Advance(1s);
    EXPECT_TRUE(Clock::IsTicking());
    // At 1.5 s the move is halfway in time but at 75, since the default easing slows towards the
    // end: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(box->LocalX(), 75, 2);
    EXPECT_EQ(Journal(), "faded");
    Advance(1s);
    EXPECT_NEAR(box->LocalX(), 50, 2);
    Advance(3.499s);
    // This is the fade of the second loop, at 4.5 s. The clock now stands at 5.999 s, one
    // millisecond before the end.
    EXPECT_EQ(Journal(), "faded");
    Advance(1ms);
    EXPECT_EQ(Journal(), "done");
    EXPECT_EQ(box->LocalX(), 0);
}

TEST_F(SceneObjectTest, TheClockDrivesFrameHooksAndLayoutAnimations)
{
    auto* box = Show("SceneObject { NumberAnimation on width { from: 0; to: 500; duration: 5000 } }");
    Probe* probe = Add("probe");
    probe->SetUpdating(true);
    Advance(1s);
    EXPECT_NEAR(journal.size(), 60, 1);
    EXPECT_NEAR(box->width(), 100, 4);
    probe->SetActive(false);
    Advance(5s);
    EXPECT_EQ(box->width(), 500);
    // With the updating probe inactive and the animation finished, nothing is left to keep the
    // clock ticking.
    EXPECT_FALSE(Clock::IsTicking());
}

TEST_F(SceneObjectTest, LayoutUnitsAreCentredWithYUpOnAnyScreen)
{
    Show("SceneObject { anchors.fill: parent; SceneObject { objectName: 'box'; localX: 750; localY: 250; width: 9 } }");
    Resize(1920, 1080);
    // The window shows at least 1500 by 1000 units, so the scale is the smaller of 1920 / 1500 and
    // 1080 / 1000. At 1.08, 750 becomes 810 and 250 becomes 270, taken off the middle because y
    // points up.
    EXPECT_EQ(CentreOf(FindItem("box")), QPoint(960 + 810, 540 - 270));
    Resize(900, 1200);
    // Here the width limits the scale to 900 / 1500 = 0.6, and 1200 pixels of height hold 2000
    // units.
    EXPECT_EQ(CentreOf(FindItem("box")), QPoint(900, 600 - 150));
    EXPECT_NEAR(Stage::Instance().CanvasSize().height(), 2000, 0.01);
}

TEST_F(SceneObjectTest, OnePressOfAKeyReachesOneScreen)
{
    Probe* first = Add("first");
    Probe* second = Add("second");
    second->SetActive(false);
    first->react = [&](const QString& hook) {
        if (hook == "down") {
            first->SetActive(false);
            second->SetActive(true);
        }
    };
    journal.clear();
    Press(Qt::Key_Right);
    // The second probe becomes active during the press but gets neither its down nor its up.
    EXPECT_EQ(Journal(), "first down, first disable, second enable");

    KeyDown(Qt::Key_Right);
    // A held key repeats as release and press pairs flagged as repeats. They must not add to the
    // one down and one up.
    QTest::simulateEvent(&Stage::Instance(), false, Qt::Key_Right, {}, {}, true);
    QTest::simulateEvent(&Stage::Instance(), true, Qt::Key_Right, {}, {}, true);
    KeyUp(Qt::Key_Right);
    Touch({10, 10});
    Click({10, 10});
    EXPECT_EQ(Journal(), "second down, second up, second touch, second click");
}

TEST_F(SceneObjectTest, TypingAndModalObjectsKeepKeysFromTheScreen)
{
    Add("screen");
    Show("SceneObject { TextInput { objectName: 'field'; width: 200; height: 50 } }");
    Tap("field");
    journal.clear();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Return, Qt::Key_Down})
        Press(key);
    EXPECT_EQ(Journal(), "");
    // A click outside the field takes the focus from it, and the keys reach the screen again.
    Click({600, 600});
    Press(Qt::Key_Right);
    EXPECT_EQ(Journal(), "screen click, screen down, screen up");

    // A modal object holds the keys back even though it does nothing with them.
    auto* dialog = Show("SceneObject { modal: true }");
    Press(Qt::Key_Right);
    EXPECT_EQ(Journal(), "");
    dialog->SetActive(false);
    Press(Qt::Key_Right);
    EXPECT_EQ(Journal(), "screen down, screen up");
}

TEST_F(SceneObjectTest, ASceneLoadKeepsOnlyThePersistentObject)
{
    Add("scene");
    Add("service", &Scenes::Persistent());
    Scenes::Load("NoSuchScene");
    Settle();
    Scenes::Load("SplashScene");
    // Load only asks for the change. The old scene is still whole until the frame ends.
    EXPECT_EQ(Journal(), "");
    Settle();
    EXPECT_EQ(Journal(), "scene disable, scene destroy");
    EXPECT_EQ(Logged("zor.scene: SplashScene"), 1);
}

} // namespace
