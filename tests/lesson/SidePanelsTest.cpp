/*
 * Tests the two panels that slide in over a lesson: the outline, which lists parts and jumps to
 * them, and the teacher's guide, which shows the notes of the current part. Both fixtures put the
 * panel's text into the parts before the lesson starts, then open it by mouse, touch or key and
 * look at where it rests. Positions are compared at fixed moments of the stepped clock, so the
 * waits have to cover the slide. Both panels must also keep their input from turning the slides
 * beneath.
 */
#include "platform/Scenes.h"
#include "services/AppManager.h"
#include "support/LessonTest.h"

namespace {

class OutlineTest : public LessonTest
{
protected:
    static OutlinePanel& Outline() { return *Scene().outlinePanel; }
    static QList<OutlineItem*> Entries() { return FindAllIn<OutlineItem>(&Outline()); }
    static void Open()
    {
        // The wait lets the panel finish sliding in, so that callers can read positions and tap
        // entries right away.
        Tap("menuButton");
        Advance(0.25s);
    }
};

TEST_F(OutlineTest, ListsThePartsThatHaveATextAndJumpsToThem)
{
    // Four parts give two entries, because a blank outline and a null part are left out. Entry 1
    // therefore stands for part 3, and the tap below must lead there and not to part 1. A leading
    // # makes a sub-entry: a tab in front and a font 5 smaller.
    AddSlide(R"("outline":" Mở   đầu ")");
    AddSlide(R"("outline":"  ")");
    parts << "null";
    AddSlide(R"("outline":"#Luyện tập","title":"Cùng làm")");
    PlayLesson();
    Open();
    const QList<OutlineItem*> entries = Entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->title->Text(), "Mở đầu");
    EXPECT_EQ(entries[1]->title->Text(), "\tLuyện tập");
    EXPECT_EQ(entries[1]->title->FontSize(), entries[0]->title->FontSize() - 5);
    // 700 is the height kept for a short list; with many entries it is the sum of their heights.
    EXPECT_EQ(Outline().itemParent->height(), 700);
    EXPECT_EQ(Outline().panel->LocalX(), -240);
    EXPECT_FALSE(IsShown("menuButton"));

    Hover(CentreOf(entries[1]));
    Tap(entries[1]);
    Hover({100, 100});
    Advance(4s);
    EXPECT_EQ(PartIndex(), 3);
    EXPECT_TRUE(entries[1]->check->IsActive() && entries[1]->title->Bold() && entries[0]->uncheck->IsActive());
    // The entry of the current part keeps the hover font even though the mouse has moved away.
    EXPECT_EQ(entries[1]->title->FontFamily(), entries[1]->hoverFont);
    EXPECT_EQ(Outline().panel->LocalX(), 350);

    // The current part starts again from its title card.
    Open();
    Tap(entries[1]);
    EXPECT_TRUE(IsShown("Cùng làm"));
    Hover({100, 100});
    // Once another part is current, the entry must drop that font again.
    Scene().JumpToPart(0);
    EXPECT_EQ(entries[1]->title->FontFamily(), entries[0]->title->FontFamily());
}

TEST_F(OutlineTest, KeepsTouchesFromTheSlidesAndShowsTheCurrentEntry)
{
    for (int i = 0; i < 20; ++i)
        AddSlide(QString(R"("outline":"Phần %1")").arg(i));
    PlayLesson();
    Scene().JumpToPart(15);
    Open();
    // Opening scrolls to the current part, which is too far down to be seen from the top of the
    // list.
    EXPECT_TRUE(IsInSight(Entries()[15]));
    EXPECT_EQ(Outline().itemParent->height(), 20 * Entries()[0]->height());

    // This swipe starts on the list and goes right as well as down. It must scroll the entries
    // down, and neither close the panel nor turn a slide.
    const int before = CentreOf(Entries()[15]).y();
    Swipe({1000, 250}, {1200, 400});
    Advance(2s);
    EXPECT_GT(CentreOf(Entries()[15]).y(), before);
    EXPECT_TRUE(Outline().IsShowing());
    // A swipe beside the panel is used up by closing it. It would otherwise have left part 15,
    // whose slide has nothing more to turn.
    Swipe({600, 300}, {300, 300});
    EXPECT_EQ(PartIndex(), 15);
    EXPECT_FALSE(Outline().IsShowing());
    EXPECT_TRUE(IsShown("menuButton"));
}

// Far down a long lesson, each way of scrolling brings the first entry back into full view, below the header, where a
// tap on it goes back to the first part.
TEST_F(OutlineTest, TakesTheTeacherBackToTheFirstPartFromFarDownTheList)
{
    for (int i = 0; i < 25; ++i)
        AddSlide(QString(R"("outline":"%1. Phần %1")").arg(i + 1));
    PlayLesson();
    // An entry counts as whole only if it lies between the lower edge of the header and the bottom
    // of the list. All boxes are mapped into the list's coordinates, and the 0 covers a header
    // that ends above the list.
    const auto isWhole = [](const OutlineItem* entry) {
        const QQuickItem* list = FindItem("outlineList");
        const QRectF box = entry->mapRectToItem(list, entry->boundingRect());
        const double headerBottom
            = FindItem("Mục lục")->mapRectToItem(list, FindItem("Mục lục")->boundingRect()).bottom();
        return entry->isVisible() && box.top() >= std::max(0.0, headerBottom) && box.bottom() <= list->height();
    };
    // Looks the list up at each call, because its place and size may differ once the window is
    // resized.
    const auto listSpot = [](double share) {
        const QQuickItem* list = FindItem("outlineList");
        return list->mapToScene({list->width() / 2, list->height() * share}).toPoint();
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"wheel", [&] { Wheel(listSpot(0.5), 25); }},
        {"drag",
            [&] {
                // Each stroke covers 0.8 of the list's height, so four of them pull it down by 3.2
                // heights.
                for (int i = 0; i < 4; ++i)
                    Drag(listSpot(0.1), listSpot(0.9));
            }},
        {"swipe",
            [&] {
                for (int i = 0; i < 4; ++i)
                    Swipe(listSpot(0.1), listSpot(0.9));
            }},
        {"keys",
            [&] {
                // The current entry, 23, is where the keys start: three presses go to 22, 21 and
                // 20, and each must be scrolled into full view as it takes the focus. Home then
                // goes straight to the first.
                for (int i = 0; i < 3; ++i) {
                    Press(Qt::Key_Up);
                    EXPECT_TRUE(Entries()[22 - i]->hasActiveFocus() && isWhole(Entries()[22 - i])) << i;
                }
                Press(Qt::Key_Home);
                EXPECT_TRUE(Entries()[0]->hasActiveFocus());
            }},
    };
    for (const QSize size : {QSize(1280, 720), QSize(1024, 768)}) {
        Resize(size.width(), size.height());
        for (const auto& [name, scroll] : ways) {
            SCOPED_TRACE(testing::Message() << name << " at " << size.width() << " x " << size.height());
            // The round before ended in part 0, so each way starts again from far down.
            Scene().JumpToPart(23);
            Advance(0.5s);
            Open();
            EXPECT_TRUE(isWhole(Entries()[23]));
            // Without this the check after scrolling would prove nothing, as the first entry might
            // have been in view from the start.
            EXPECT_FALSE(isWhole(Entries()[0]));
            Screenshot("outline-far-down");
            scroll();
            Advance(1s);
            EXPECT_TRUE(isWhole(Entries()[0]));
            Screenshot(QString("outline-back-by-") + name);
            Tap(Entries()[0]);
            EXPECT_EQ(PartIndex(), 0);
            EXPECT_FALSE(Outline().IsShowing());
            Advance(0.5s);
        }
    }
}

// The list never scrolls past its ends: the last part's entry sits at the bottom, with nothing below it.
TEST_F(OutlineTest, ShowsTheLastEntryAtTheBottomOfTheList)
{
    for (int i = 0; i < 25; ++i)
        AddSlide(QString(R"("outline":"Phần %1")").arg(i + 1));
    PlayLesson();
    Scene().JumpToPart(24);
    Open();
    const QQuickItem* list = FindItem("outlineList");
    const OutlineItem* last = Entries().last();
    // Opening on the last part already scrolls as far as the list goes, so the three wheel steps
    // further down must change nothing.
    EXPECT_EQ(last->mapRectToItem(list, last->boundingRect()).bottom(), list->height());
    Wheel(CentreOf(list), -3);
    Advance(1s);
    EXPECT_EQ(last->mapRectToItem(list, last->boundingRect()).bottom(), list->height());
}

TEST_F(OutlineTest, IsGoneWithItsButtonAtTheOutro)
{
    AddSlide();
    PlayLesson();
    Open();
    // A slide without outline text makes no entry, yet the panel can still be opened.
    EXPECT_TRUE(Entries().isEmpty());
    Press(Qt::Key_PageDown);
    EXPECT_EQ(Scene().PartType(), LessonPartType::OUTTRO);
    // No time passes after the key, so the open panel has to vanish at once instead of sliding
    // away over the outro.
    EXPECT_FALSE(IsShown("menuButton") || IsShown("outboundButton") || IsInSight(Outline().panel));
}

TEST_F(OutlineTest, OpensTheSettingsAndGoesHomeWithoutRecordingTheLesson)
{
    OpenDemoLesson(2);
    SkipToContents();
    Advance(5s);
    Open();
    Advance(0.5s);
    Screenshot("outline");
    Tap("Cài đặt");
    Advance(0.5s);
    Screenshot("lesson-settings");
    EXPECT_FALSE(Outline().IsShowing());
    Tap("Đóng");
    EXPECT_FALSE(IsShown("settingModal"));

    Open();
    Tap("Trang chủ");
    EXPECT_EQ(Scenes::CurrentName(), "HomeScene");
    // Leaving by the home button must leave no trace of the lesson, neither in the list of learned
    // lessons nor as a config.json in its folder.
    EXPECT_TRUE(AppManager::Instance->GetLearnedLesson()->lessons.empty());
    EXPECT_FALSE(QFileInfo::exists(lesson.DataPath() + "config.json"));
}

class GuideTest : public LessonTest
{
protected:
    void AddGuidedSlide(const QString& title, const QStringList& contents)
    {
        // AddSlide takes raw JSON members, so the key is spelled out here and Json::Write quotes
        // the texts.
        AddSlide("\"guide\":" + Json::Write(LessonGuide{title, contents}));
    }
    static TeacherGuidePanel& Guide() { return *Scene().teacherGuidePanel; }
    // 280 is the exact resting place. While the panel slides, both this and IsClosed are false.
    static bool IsOpen() { return Guide().LessonGuided->LocalX() == 280; }
    static bool IsClosed() { return !IsInSight(Guide().LessonGuided); }
    static QPoint Opener() { return CentreOf(Guide().GuidedButton); }
    static QStringList Blocks()
    {
        QStringList texts;
        // The list keeps blocks from earlier parts that are switched off now, so only the active
        // ones count as shown.
        for (const TeacherGuideItem* item : std::as_const(Guide().guideItems)) {
            if (item->IsActive())
                texts << item->content->DrawnText();
        }
        return texts;
    }
};

TEST_F(GuideTest, FollowsTheMouseAndRestsMeanwhile)
{
    OpenDemoLesson(2);
    SkipToContents();
    // Hovering alone opens the guide, and the click that a mouse user adds must not close it
    // again.
    Hover(Opener());
    Click(Opener());
    Advance(0.25s);
    EXPECT_TRUE(IsOpen());
    Hover(CentreOf(Guide().LessonGuided));
    Advance(10s);
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(Clock::IsTicking());
    Screenshot("guide");

    Hover({900, 300});
    // After the mouse leaves, the guide waits before it goes: still in place at 1 s, on its way at
    // 1.85 s and out of sight at 2.05 s.
    Advance(1s);
    EXPECT_TRUE(IsOpen());
    Advance(0.85s);
    EXPECT_FALSE(IsOpen() || IsClosed()) << "It slides away in sight";
    Advance(0.2s);
    EXPECT_TRUE(IsClosed());
}

TEST_F(GuideTest, AFingerOrTheKeyboardOpensAndClosesIt)
{
    AddSlide();
    // Thirty lines are more than the guide can show at once, so there is something to scroll.
    AddGuidedSlide("Gợi ý", QStringList(30, "Một dòng"));
    PlayLesson();
    Scene().NextPart();
    // Three ways to close it by touch: the opener again, the close button, and a spot on the
    // slide.
    const std::function<void()> waysToClose[] = {
        [] { Touch(Opener()); }, [] { Touch(CentreOf(FindItem("Đóng hướng dẫn"))); }, [] { Touch(QPoint(900, 300)); }};
    for (const auto& close : waysToClose) {
        Touch(Opener());
        Advance(10s);
        // The round before left the text scrolled, so this also checks that opening starts from
        // the top.
        EXPECT_EQ(Guide().GuidedScrollRect->property("contentY"), 0);
        Swipe({60, 480}, {300, 300});
        Advance(10s);
        EXPECT_GT(Guide().GuidedScrollRect->property("contentY").toDouble(), 0);
        EXPECT_TRUE(IsOpen());
        close();
        // Long enough for the slowest way, with its wait and the slide.
        Advance(2.3s);
        EXPECT_TRUE(IsClosed());
    }
    EXPECT_EQ(PartIndex(), 1);

    // The number of presses is bounded, so a button that cannot take the focus makes the test fail
    // and not hang.
    for (int i = 0; i < 8 && !Guide().GuidedButton->hasActiveFocus(); ++i)
        Press(Qt::Key_Tab);
    Press(Qt::Key_Return);
    Advance(10s);
    EXPECT_TRUE(IsOpen());
    Press(Qt::Key_Down);
    EXPECT_GT(Guide().GuidedScrollRect->property("contentY").toDouble(), 0);
    Press(Qt::Key_Return);
    // Closing by key has no wait: the time of the slide is enough.
    Advance(0.25s);
    EXPECT_TRUE(IsClosed());
}

TEST_F(GuideTest, EachPartBringsItsOwnNotesOrNone)
{
    AddGuidedSlide("Một", {"<p>Hỏi</p><p>Đáp</p>", "  Nhắc   lại "});
    // A blank title hides the whole guide, even though this part has a note.
    AddGuidedSlide("  ", {"Không hiện"});
    AddGuidedSlide("Ba", {"a", "b", "c"});
    AddSlide();
    AddGuidedSlide("Năm", {"d"});
    PlayLesson();
    // Taken while the button is shown, since the parts without notes hide it and the mouse must
    // still visit its place.
    const QPoint corner = Opener();
    const QList<QStringList> expected{{"Hỏi<br>Đáp", "Nhắc lại"}, {}, {"a", "b", "c"}, {}, {"d"}};
    for (const QStringList& blocks : expected) {
        EXPECT_EQ(Blocks(), blocks);
        EXPECT_EQ(IsShown("guideButton"), !blocks.isEmpty());
        // The spot shifts by a pixel with each part, so the mouse really moves every time.
        Hover(corner + QPoint(0, PartIndex()));
        Advance(0.5s);
        EXPECT_EQ(IsOpen(), !blocks.isEmpty());
        Scene().NextPart();
        EXPECT_TRUE(IsClosed());
    }
    // Five parts needed three blocks at most, so blocks are reused and not added for each part.
    EXPECT_EQ(Guide().guideItems.size(), 3);
    EXPECT_FALSE(IsShown("guideButton"));
}

TEST_F(GuideTest, TheTextSizeHasBoundsAndStaysFromPartToPart)
{
    AddGuidedSlide("Trống", {});
    AddGuidedSlide("Một", QStringList(3, "Cho cả lớp đọc bài vè hai lần."));
    AddGuidedSlide("Hai", {"a"});
    PlayLesson();
    // Part 0 has a title but no notes, so the size is changed here with no text on screen.
    Guide().IncreaseGuideFontsize();
    Scene().NextPart();
    Touch(Opener());
    Advance(0.25s);
    const TeacherGuideItem& block = *Guide().guideItems[0];
    Tap("Chữ lớn hơn");
    EXPECT_EQ(block.content->FontSize(), 25);
    // Three small blocks leave the parent at 520; at the largest size below, it grows to the
    // height of its blocks.
    EXPECT_EQ(Guide().GuidedParent->height(), 520);

    // From 25 to the upper bound of 64 takes 39 steps, so the last of the 45 must have no effect.
    for (int i = 0; i < 45; ++i)
        Guide().IncreaseGuideFontsize();
    EXPECT_EQ(block.content->FontSize(), 64);
    EXPECT_EQ(block.height(), block.content->property("paintedHeight").toDouble() + 20);
    EXPECT_EQ(Guide().GuidedParent->height(), 3 * block.height());
    Tap("Chữ nhỏ hơn");
    Scene().NextPart();
    // The same block object carries the first note of the next part, and the reduced size goes
    // with it.
    EXPECT_EQ(block.content->FontSize(), 63);
    // From 63 to the lower bound of 18 takes 45 steps, and the other five must change nothing.
    for (int i = 0; i < 50; ++i)
        Guide().DecreaseGuideFontsize();
    EXPECT_EQ(Guide().currentGuideFontSize, 18);
}

} // namespace
