/*
 * Runs the spin wheel on a clock that the tests move, and checks how it draws slices by weight,
 * where it stops, how it slows, when it ticks and when it refuses to turn. The fixture fills a
 * wheel, builds its slices and collects the index of each finished spin. A test on a shown wheel
 * sets speeds, rounds and conditionResult first, then clicks spin and calls Advance.
 */
#include "games/wheel/SpinWheelManager.h"
#include "support/AppTest.h"

namespace {

class SpinWheelTest : public AppTest
{
protected:
    // Twelve slices of unequal weights, as the game has.
    SpinWheelManager& ShowWheel(int count = 12)
    {
        auto* spin = Show<SpinWheelManager>("import Zor.Games.Wheel; SpinWheel {}");
        for (int index = 0; index < count; ++index)
            spin->items.push_back({.text = QString::number(100 * index), .chance = 1 + index % 3, .color = Qt::blue});
        // Builds the slices from items, so it follows the loop; a later change to items needs
        // another call.
        spin->AutoGenerateSpin();
        spin->onFinish = [this](int index) { finished.append(index); };
        return *spin;
    }

    // Spins to the end, or for a minute.
    void SpinToTheEnd(SpinWheelManager& spin)
    {
        spin.OnSpinButtonClick();
        // Running out of steps is no failure here, so callers check finished.
        for (int step = 0; step < 600 && spin.IsWheelSpinning(); ++step)
            Advance(0.1s);
    }

    static QPointF CentreInScene(const QQuickItem* item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }

    // The slice whose words are nearest the pointer.
    static int SliceAtPointer(const SpinWheelManager& spin)
    {
        const QPointF pointer = CentreInScene(FindItem("pointer"));
        int nearest = -1;
        double shortest = 1e9;
        for (int index = 0; index < int(spin.items.size()); ++index) {
            const double distance = QLineF(CentreInScene(FindItem(QString("slice %1").arg(index))), pointer).length();
            if (distance < shortest) {
                shortest = distance;
                nearest = index;
            }
        }
        return nearest;
    }

    QList<int> finished;
};

TEST_F(SpinWheelTest, DrawsEachSliceByItsShareOfAThousand)
{
    // The chances add up to 4, so the shares are 250, 250 and 500: 249 is the last draw of slice 0
    // and 250 the first of slice 1.
    const std::vector<SpinItem> items{{.chance = 1}, {.chance = 1}, {.chance = 2}};
    for (const auto& [r, index] :
        std::vector<std::pair<int, int>>{{0, 0}, {249, 0}, {250, 1}, {499, 1}, {500, 2}, {999, 2}})
        EXPECT_EQ(SpinWheelManager::DrawIndex(items, r), index) << r;
}

TEST_F(SpinWheelTest, EachSliceStopsUnderThePointer)
{
    SpinWheelManager& spin = ShowWheel();
    for (int slice = 0; slice < 12; ++slice) {
        int asked = 0;
        // Accepts one slice whatever the weights. It refers to locals of this pass, so each pass
        // sets a new one before it spins.
        spin.conditionResult = [&](int index) {
            ++asked;
            return index == slice;
        };
        SpinToTheEnd(spin);
        // Each pass adds one finish, so the entry at this position belongs to this spin; value()
        // gives -1 if there is none.
        ASSERT_EQ(finished.value(slice, -1), slice);
        EXPECT_GE(asked, 1);
        EXPECT_EQ(SliceAtPointer(spin), slice);
        // The middle of the slice is within a frame's travel of the pointer.
        const double middle = spin.Generated()[slice].toMap()["middle"].toDouble() + spin.wheel->Angle();
        EXPECT_NEAR(std::remainder(middle - SpinWheelManager::PointerAngle, 360), 0, 1.5) << slice;
        if (slice == 3)
            Screenshot("wheel-stopped");
    }
}

TEST_F(SpinWheelTest, SlowsDownOverTheLastTwoTurnsAndTheWayToTheSlice)
{
    SpinWheelManager& spin = ShowWheel(8);
    spin.spinSpeed = 400;
    spin.minSpinSpeed = 40;
    spin.spinRounds = 7;
    spin.conditionResult = [](int index) { return index == 2; };
    // Slices of 45 degrees put the middle of slice 2 at 112.5, and 112.5 - 382.5 = -270, the same
    // direction as the pointer's 90.
    EXPECT_EQ(spin.FinalRotation(2), -382.5);
    spin.OnSpinButtonClick();
    // Five turns at full speed take 4.5 s; then 1102.5 degrees at a speed that falls from 400 to 40 by distance.
    Advance(4.4s);
    EXPECT_TRUE(spin.IsWheelSpinning());
    const double fast = spin.wheel->Angle();
    Advance(0.05s);
    EXPECT_NEAR(std::remainder(fast - spin.wheel->Angle(), 360), 20, 1);
    // Slowing takes 1102.5 / 360 * ln(400 / 40), about 7.05 s, so the spin ends at 11.55 s. This
    // stops at 11.2 s, and the next step passes the end.
    Advance(1102.5 / 360 * std::log(10.0) * 1s - 0.3s);
    EXPECT_TRUE(finished.isEmpty());
    Advance(0.5s);
    EXPECT_EQ(finished, QList<int>{2});
}

TEST_F(SpinWheelTest, TicksOnceForEverySliceThePointerMeets)
{
    SpinWheelManager& spin = ShowWheel();
    spin.spinSpeed = spin.minSpinSpeed = 200;
    spin.spinRounds = 3;
    spin.conditionResult = [](int index) { return index == 0; };
    spin.OnSpinButtonClick();
    int ticks = 0;
    bool ticking = false;
    double flap = 0;
    while (spin.IsWheelSpinning()) {
        Advance(std::chrono::duration<double>(1.0 / 60));
        const bool now = PlayingSounds().contains("sounds/wheel-tick");
        // Counts the change from silence to sound, so a tick heard over several frames is one. The
        // sound must end before the next slice, 0.15 s later.
        ticks += now && !ticking;
        ticking = now;
        flap = std::max(flap, spin.handle->Angle());
    }
    // One turn fast, then two turns and three quarters and half a slice: 1365 degrees, in 46 slices.
    EXPECT_EQ(ticks, 46);
    EXPECT_NEAR(flap, 45, 8);
}

TEST_F(SpinWheelTest, RefusesWhatCannotWorkAndStaysIdle)
{
    SpinWheelManager& spin = ShowWheel(3);
    AllowWarning("No slice of the wheel can be the result.");
    spin.conditionResult = [](int) { return false; };
    spin.OnSpinButtonClick();
    EXPECT_FALSE(spin.IsWheelSpinning());
    EXPECT_EQ(Logged("No slice of the wheel can be the result."), 1);

    AllowWarning("Minimum Items Count Is 3.");
    spin.conditionResult = nullptr;
    // Leaves too few slices: the removal and the click together warn twice, and the three slices
    // built before stay.
    spin.RemoveSlice(2);
    spin.OnSpinButtonClick();
    EXPECT_FALSE(spin.IsWheelSpinning());
    EXPECT_EQ(spin.Generated().size(), 3);
    EXPECT_EQ(Logged("Minimum Items Count Is 3."), 2);

    AllowWarning("Items chance can't be negative.");
    spin.items = {{.chance = 0}, {.chance = 0}, {.chance = 0}, {.chance = -1}};
    spin.AutoGenerateSpin();
    EXPECT_EQ(spin.Generated().size(), 3);
    spin.items.pop_back();
    spin.AutoGenerateSpin();
    EXPECT_EQ(spin.Generated().size(), 3);
    // The size was 3 already, so this text is what proves a new build. Empty words become "item"
    // and the index, and chances that are all zero become 1.
    EXPECT_EQ(spin.Generated()[0].toMap()["text"], "item 0");
    for (const SpinItem& item : spin.items)
        EXPECT_EQ(item.chance, 1);
}

TEST_F(SpinWheelTest, AWheelHiddenWhileItTurnsIsIdleWhenShownAgain)
{
    SpinWheelManager& spin = ShowWheel();
    spin.OnSpinButtonClick();
    Advance(1s);
    spin.SetActive(false);
    spin.SetActive(true);
    EXPECT_FALSE(spin.IsWheelSpinning());
    // Gives a spin that was only paused time to report; hiding has to drop it.
    Advance(20s);
    EXPECT_TRUE(finished.isEmpty());
    SpinToTheEnd(spin);
    EXPECT_EQ(finished.size(), 1);
}

} // namespace
