#include "platform/Box.h"
#include "platform/Scenes.h"
#include "platform/Stage.h"
#include "support/AppTest.h"

namespace {

// Boxes of every kind, at places that fall between pixels, under a bar that moves across them.
constexpr auto BoxesUnderABar = R"(SceneObject {
    width: 1500
    height: 1000

    Rectangle { anchors.fill: parent; color: "#8ED6FF" }
    Item {
        x: 100.3
        y: 80.6
        width: 420
        height: 300

        Box { x: 10.25; y: 10.5; width: 180; height: 96; radius: 28; color: "#1673C7"; border.width: 6; border.color: "white" }
        Box { x: 220.7; y: 20.1; width: 160; height: 160; radius: 80; color: "#FFC53D" }
        Text { x: 20; y: 200; text: "Đáp Án"; font.pixelSize: 48 }
    }
    Box { objectName: "plain"; x: 700.4; y: 300.3; width: 300; height: 120; radius: 24; color: "#2FA85A"; border.width: 4; border.color: "#26324B" }
    Box {
        x: 700.5; y: 500.5; width: 300; height: 120; radius: 40; opacity: 0.6
        gradient: Gradient { GradientStop { position: 0; color: "#F2545B" } GradientStop { position: 1; color: "#8257E6" } }
    }
    Rectangle { objectName: "bar"; x: 0; y: 0; width: 40; height: 1000; color: "#26324B" }
})";

// The largest difference of any channel of any pixel.
int Difference(const QImage& one, const QImage& other)
{
    EXPECT_EQ(one.size(), other.size());
    int largest = 0;
    const QImage a = one.convertToFormat(QImage::Format_ARGB32);
    const QImage b = other.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const std::array<int, 4> channels{std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))};
            largest = std::max(largest, std::ranges::max(channels));
        }
    }
    return largest;
}

class DrawingTest : public AppTest
{
protected:
    ~DrawingTest() override { Scenes::UnloadAll(); }
};

TEST_F(DrawingTest, AStillBoxIsFilledOnceAndCopiedAfterwardsLookingTheSame)
{
    Resize(1920, 1080);
    Show(BoxesUnderABar);
    auto* plain = Find<QQuickItem>("plain");
    auto* bar = Find<QQuickItem>("bar");
    const QImage painted = Grab();

    // Its second drawing makes the picture; from then on the box is only copied, however the bar moves over it.
    for (const int x : {720, 730}) {
        bar->setX(x);
        Grab();
    }
    const int filled = Box::Fillings();
    for (int step = 0; step < 5; ++step) {
        bar->setX(740 + 30 * step);
        Grab();
    }
    EXPECT_EQ(Box::Fillings(), filled);
    bar->setX(0);
    EXPECT_LE(Difference(Grab(), painted), 1);

    // A box that moves, or changes how it looks, is filled again each time.
    for (int step = 1; step <= 3; ++step) {
        plain->setX(700.4 + 0.3 * step);
        Grab();
    }
    EXPECT_GE(Box::Fillings(), filled + 3);
    const int moved = Box::Fillings();
    plain->setProperty("color", QColor("#F2545B"));
    Grab();
    EXPECT_GT(Box::Fillings(), moved);
}

} // namespace
