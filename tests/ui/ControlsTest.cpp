/*
 * Tests the basic controls, and how a UIElement shows and closes, in time that moves on by
 * Advance. ControlsTest puts one card of controls on the screen and finds the ones it needs by
 * objectName, then acts on them by mouse, touch and keys. UIElementTest builds a small hidden
 * element for each case, whose QML handlers add words to an `events` string, so that the order of
 * its signals can be compared as text.
 */
#include "support/AppTest.h"
#include "ui/UIElement.h"
#include "ui/controls/Button.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"

#include <QSignalSpy>

namespace {

class ControlsTest : public AppTest
{
protected:
    ControlsTest()
    {
        Show(R"(SceneObject {
            anchors.fill: parent
            Backdrop { source: "backgrounds/schoolyard" }
            Mascot { localX: -560; localY: -250 }
            Card {
                localX: 180; width: 1000; height: 900
                Column {
                    anchors.centerIn: parent; spacing: 24
                    Title { text: "Bài học của bé: Ễ Ặ Ữ" }
                    Row {
                        spacing: 24
                        TextButton { objectName: "go"; text: "Đăng nhập"; icon: "user" }
                        TextButton { text: "Dùng thử"; color: Theme.sun }
                        TextButton { objectName: "off"; text: "Đang khóa"; enabled: false }
                        IconButton { text: "Đóng"; icon: "close"; color: Theme.white }
                    }
                    InputField { objectName: "name"; width: 880; placeholder: "Họ và tên"; icon: "user" }
                    InputField { width: 880; text: "secret"; password: true; icon: "key" }
                    InputArea { width: 880; placeholder: "Góp ý của thầy cô" }
                    Slider { objectName: "slider"; width: 880; value: 0.3 }
                    ProgressBar { width: 880; fillAmount: 0.6 }
                    Label {
                        objectName: "long"; width: 880; height: 130; shrink: true; fontSize: 48
                        text: "Khi đi bộ qua đường, em cần nắm tay người lớn và quan sát thật kĩ. ".repeat(3)
                    }
                }
            }
        })");
    }
};

TEST_F(ControlsTest, AButtonAnswersMouseTouchAndKeysWithATap)
{
    const QSignalSpy clicks(Find<Button>("go"), &Button::clicked);
    Tap("go");
    EXPECT_THAT(PlayingSounds(), testing::ElementsAre("sounds/tap"));
    EXPECT_FALSE(FindItem("go")->hasActiveFocus());
    Touch(CentreOf(FindItem("go")));
    // The mouse tap gave the button no focus, so it is given here for the Return key to reach it.
    // Tap, touch and key make the three clicks.
    FindItem("go")->forceActiveFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(clicks.size(), 3);
    Screenshot("controls");

    // Lets the sounds of the taps above run out, so that the empty list at the end shows that
    // neither the drag nor the disabled button made one.
    Advance(1s);
    Drag(CentreOf(FindItem("go")), {5, 5});
    Tap("off");
    EXPECT_EQ(clicks.size(), 3);
    EXPECT_TRUE(PlayingSounds().isEmpty());
}

TEST_F(ControlsTest, FieldsTakeVietnameseAndSlidersFollowAFinger)
{
    auto* name = Find<InputField>("name");
    Touch(CentreOf(name));
    Type("Nguyễn Thị Ặ");
    // One Backspace takes the letter with both its marks, and the space before it stays.
    Press(Qt::Key_Backspace);
    EXPECT_EQ(name->Text(), "Nguyễn Thị ");
    name->SetText("Lê");
    EXPECT_EQ(name->editor->property("text").toString(), "Lê");

    auto* slider = Find<Slider>("slider");
    Touch(CentreOf(slider));
    EXPECT_NEAR(slider->Value(), 0.5, 0.01);
    // The finger ends far above the slider and to its right; the value still follows it, and stops
    // at exactly 1.
    Swipe(CentreOf(slider), {1279, 10});
    EXPECT_EQ(slider->Value(), 1);
    EXPECT_FALSE(slider->Pressed());
}

TEST_F(ControlsTest, LabelsShrinkToFitAndHonourOnlyHarmlessMarkup)
{
    auto* label = Find<Label>("long");
    Grab();
    // The text at size 48 needs more than the 130 pixels of the label, so this holds only once it
    // has shrunk.
    EXPECT_LE(label->property("paintedHeight").toDouble(), label->height());

    label->SetMarkup(true);
    // The tag loses its attribute and becomes a plain b, the lone < is escaped, the image and the
    // link vanish, and &agrave; becomes its letter while &lt; stays escaped.
    label->SetText("<STRONG onclick='x'>1 < 2</strong><br/><img src='http://a/b.png'><a href='c'>&agrave;&lt;</a>");
    EXPECT_EQ(label->DrawnText(), "<b>1 &lt; 2</b><br>à&lt;");
}

class UIElementTest : public AppTest
{
protected:
    // `settings` lands inside the same QML object, so it must not set again a property that is set
    // here. On a close, the word is "closing" if the element is still visible at the signal and
    // "closed" if it is already hidden.
    UIElement* Element(const QByteArray& settings)
    {
        return Show<UIElement>(R"(UIElement {
            property string events
            onCompleteTweenShow: events += "shown "
            onStartClose: events += visible ? "closing " : "closed "
            width: 9; height: 9; visible: false; opacity: 0; localX: 10; localY: 20; )"
            + settings + "}");
    }

    static QString Events(UIElement* element) { return element->property("events").toString().trimmed(); }
};

TEST_F(UIElementTest, FadesAndSlidesInAndOut)
{
    UIElement* element = Element("_fadeAnimation: true; _moveAnimation: 'FromRight'");
    element->Change();
    EXPECT_EQ(element->LocalPosition(), QPointF(1500, 20));
    Advance(0.25s);
    EXPECT_EQ(Events(element), "shown");
    Advance(0.25s);
    EXPECT_EQ(element->LocalPosition(), QPointF(10, 20));

    element->Change();
    Advance(0.3s);
    EXPECT_EQ(element->opacity(), 0);
    // Shown again 0.3 seconds into the close, when the opacity is already 0. Nothing left of that
    // close may hide the element during the next second.
    element->Show();
    Advance(1s);
    EXPECT_TRUE(IsInSight(element));
    element->Close();
    Advance(0.5s);
    EXPECT_FALSE(element->IsActive());
    // Closing a closed element adds no event.
    element->Close();
    EXPECT_EQ(Events(element), "shown closing shown closing");
}

TEST_F(UIElementTest, WithoutAFadeItShowsAtOnce)
{
    UIElement* plain = Element("");
    plain->Show();
    plain->Close();
    EXPECT_EQ(Events(plain), "shown closed");

    UIElement* sliding = Element("_moveAnimation: 'Left'");
    sliding->Show();
    Advance(1s);
    sliding->CloseActive(true);
    // A slide without a fade gives no shown signal, and CloseActive(true) gives none for the
    // close. The element is back at its own localX.
    EXPECT_EQ(Events(sliding), "");
    EXPECT_EQ(sliding->LocalX(), 10);
}

TEST_F(UIElementTest, ClosesByItsLifeTimeAndCountsItsUsers)
{
    UIElement* element = Element("lifeTime: 5");
    element->Show();
    Advance(2s);
    element->StepEnable();
    element->StepEnable();
    Advance(4.9s);
    // This is 6.9 seconds after Show, beyond the lifeTime of 5, so StepEnable has to put the close
    // off.
    EXPECT_TRUE(element->IsActive());
    element->CloseAfter(10);
    Advance(2.9s);
    EXPECT_TRUE(element->IsActive());
    Advance(0.1s);
    // The element goes 2 + 4.9 + 2.9 + 0.1 = 9.9 seconds after Show but only 3 after
    // CloseAfter(10), so the ten seconds do not start at that call.
    EXPECT_FALSE(element->IsActive());

    // Two users are counted, one from each of these calls. HideRelative takes one away, and the
    // element hides only when the second goes.
    element->ShowRelative();
    element->SetActive(true, true);
    element->HideRelative();
    EXPECT_TRUE(element->IsActive());
    element->SetActive(false, true);
    EXPECT_FALSE(element->IsActive());
}

} // namespace
