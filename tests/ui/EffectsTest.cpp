/*
 * Tests the animated effects and a few special controls. Each test builds its items from a QML
 * string, moves time on with Advance or sends input, then reads the state back and often counts
 * signals with a QSignalSpy. The time steps are fixed, so the expected values can be worked out by
 * hand, with small tolerances for the length of a frame.
 */
#include "platform/Assets.h"
#include "support/AppTest.h"
#include "ui/SliderDrag.h"
#include "ui/UIFrameCacheSprite.h"
#include "ui/controls/Button.h"
#include "ui/effects/EffectGradientTween.h"
#include "ui/effects/ParticleSystem.h"

#include <QSignalSpy>

namespace {

using EffectsTest = AppTest;

TEST_F(EffectsTest, ARotatorKeepsTurningAtItsPace)
{
    const auto* quick = Show("Rotator { }");
    const auto* slow = Show("Rotator { duration: 4; isClockwise: true }");
    Advance(5.25s);
    EXPECT_NEAR(quick->Angle(), 90, 7);
    // In 5.25 seconds at 4 a turn it goes 472.5 degrees, which is 112.5 past a whole turn, and
    // clockwise is negative. The quick one's 90 fits a turn a second: 1890 less five whole turns.
    EXPECT_NEAR(slow->Angle(), -112.5, 2);
}

TEST_F(EffectsTest, AGradientRunsItsPassesAndGivesTheColourBack)
{
    const auto* skin = Show<Graphic>(R"(Graphic {
        color: "yellow"
        EffectGradientTween {
            time: 2; loop: 2
            colorTween: Gradient { GradientStop { position: 0; color: "red" } GradientStop { position: 1; color: "blue" } }
        }
    })");
    auto* effect = Find<EffectGradientTween>();
    const QSignalSpy finished(effect, &EffectGradientTween::finish);
    // Stopping before the first start adds no finish, as the count of 0 below shows.
    effect->stopTween();
    effect->startTween();
    for (int pass = 0; pass < 2; ++pass) {
        Advance(0.5s);
        // The two passes share the 2 seconds, one second each. Halfway through a pass the blue is
        // at 0.75 and not 0.5, so the tween does not run evenly.
        EXPECT_NEAR(skin->Color().blueF(), 0.75, 0.03);
        EXPECT_EQ(finished.size(), 0);
        Advance(0.5s);
    }
    EXPECT_EQ(skin->Color(), QColor(Qt::yellow));
    EXPECT_EQ(finished.size(), 1);

    effect->loop = -1;
    effect->startTween();
    Advance(0.5s);
    effect->startTween();
    Advance(7s);
    // The seven seconds count from the second start: three and a half passes of 2 seconds end
    // halfway, at 0.75 again. Counted from the first start they would be 3.75 passes, and bluer.
    EXPECT_NEAR(skin->Color().blueF(), 0.75, 0.03);
    effect->stopTween();
    Advance(1s);
    EXPECT_EQ(skin->Color(), QColor(Qt::yellow));
    // The restart, the endless passes and the stop together add just one finish to that of the
    // first run.
    EXPECT_EQ(finished.size(), 2);
}

TEST_F(EffectsTest, AParticleBurstFliesFallsFadesAndSaysOnceWhenItsLastParticleHasGone)
{
    auto* system = Show<ParticleSystem>(R"(ParticleSystem {
        localX: 0; localY: 0; width: 0; height: 0
        count: 8; lifetime: 1; lifetimeSpread: 0.5; speed: 400; speedSpread: 0; angleSpread: 0; gravity: 800
        delegate: Component { Rectangle { property int index; width: 10; height: 10; color: "red" } }
    })");
    const QSignalSpy finished(system, &ParticleSystem::finished);
    const QList<QQuickItem*> particles = system->childItems();
    ASSERT_EQ(particles.size(), 8);
    // A set drops repeats, so eight entries mean that each particle got an index of its own.
    QSet<int> numbers;
    for (const QQuickItem* particle : particles)
        numbers << particle->property("index").toInt();
    EXPECT_EQ(numbers.size(), 8);
    EXPECT_EQ(system->LiveParticles(), 8);

    // Straight up at 400 a second, pulled down at 800: 100 up after half a second, and fading towards the end.
    Advance(0.49s);
    EXPECT_EQ(system->LiveParticles(), 8);
    const QQuickItem* first = particles[0];
    // The y axis points down, so up is negative: 196 - 96.04 gives a centre at -99.96. Half the
    // height is added because y is the particle's top edge.
    EXPECT_NEAR(first->y() + first->height() / 2, -(400 * 0.49 - 400 * 0.49 * 0.49), 1);
    EXPECT_NEAR(first->x() + first->width() / 2, 0, 1e-6);
    Advance(0.26s);
    // At 0.75 seconds the spread of lifetimes must have ended some particles and left others; all
    // are gone at 1 second.
    const int living = system->LiveParticles();
    EXPECT_GT(living, 0);
    EXPECT_LT(living, 8);
    for (const QQuickItem* particle : particles) {
        if (particle->isVisible()) {
            EXPECT_LT(particle->opacity(), 1);
        }
    }
    EXPECT_EQ(finished.size(), 0);
    Advance(0.25s);
    EXPECT_FALSE(system->IsAlive());
    EXPECT_EQ(finished.size(), 1);

    // Shown again it bursts again; hidden, it stops without a word.
    system->SetActive(false);
    system->SetActive(true);
    EXPECT_EQ(system->LiveParticles(), 8);
    system->SetActive(false);
    EXPECT_EQ(system->LiveParticles(), 0);
    Advance(2s);
    EXPECT_EQ(finished.size(), 1);
}

TEST_F(EffectsTest, ASliderDragBeginsBeforeTheValueMovesAndEndsWithIt)
{
    auto* slider = Show<Slider>("Slider { id: bar; localX: 0; maxValue: 60; SliderDrag { slider: bar } }");
    QList<double> values;
    QObject::connect(Find<SliderDrag>(), &SliderDrag::BeginDrag, [&] { values.append(slider->Value()); });
    QObject::connect(Find<SliderDrag>(), &SliderDrag::EndDrag, [&](double value) { values.append(value); });
    Swipe(CentreOf(slider), CentreOf(slider) + QPoint(400, 100));
    // The swipe starts at the slider's centre, which stands for 30, so the 0 shows that BeginDrag
    // came before the value moved. EndDrag brings the final 60, the maximum.
    EXPECT_EQ(values, QList({0.0, 60.0}));
}

TEST_F(EffectsTest, AFrameSpriteRedrawsOnlyForAFrameItHas)
{
    auto* sprite = Show<UIFrameCacheSprite>(R"(UIFrameCacheSprite { frames: ["icons/music-off", "icons/music"] })");
    sprite->SetCurrentIndex(0);
    // The two frames are 0 and 1, so 2 is past the end. The second picture is showing after this
    // call, and index 0 then brings the first.
    sprite->SetFrameIndex(2);
    EXPECT_EQ(sprite->GetSprite(), Assets::SpriteNow("icons/music"));
    sprite->SetFrameIndex(0);
    EXPECT_EQ(sprite->GetSprite(), Assets::SpriteNow("icons/music-off"));
}

TEST_F(EffectsTest, ATapOnTheClearPartOfAnAlphaButtonReachesWhatIsBehind)
{
    const auto* behind = Show<Button>(R"(Button {
        localX: 0; width: 400; height: 400
        UIAlphaButton { anchors.fill: parent; image: star; Picture { id: star; anchors.fill: parent; source: "ui/star-on" } }
    })");
    const QSignalSpy behindClicks(behind, &Button::clicked);
    const QSignalSpy starClicks(Find<UIAlphaButton>(), &Button::clicked);
    // This hits the middle of `behind`, where the star covers it, so only the star clicks.
    Tap(behind);
    EXPECT_EQ(starClicks.size(), 1);
    // A point 130 up and left of the centre is still inside the 400 pixel square, but on a clear
    // corner of the picture. The click and the touch there are the two that `behind` counts.
    Click(CentreOf(behind) - QPoint(130, 130));
    Touch(CentreOf(behind) - QPoint(130, 130));
    EXPECT_EQ(starClicks.size(), 1);
    EXPECT_EQ(behindClicks.size(), 2);
}

} // namespace
