/*
 * Drives the fading photo slide and the sliding page strip and judges them by what is on screen:
 * the colour of the middle pixel, the marked dot and the current page. Pages alternate between red
 * and blue over a green background, so the colour tells which page is shown and green means that
 * none covers it. Moves are animated, so tests call Advance between starting one and checking it.
 * Attempts to move past an end arrive through a static callback, 1 for the far end and 0 for the
 * near one.
 */
#include "net/AssetUtil.h"
#include "support/AppTest.h"
#include "ui/pages/UIPageView.h"
#include "ui/pages/UIPhotoSlide.h"

namespace {

class PagedViewTest : public AppTest
{
protected:
    PagedViewTest()
    {
        UIPhotoSlide::didMovePage = [this](int tag) { ends.append(tag); };
        Show(R"(SceneObject {
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: "#00FF00" }
            UIPhotoSlideLayout { }
        })");
        slide = Find<UIPhotoSlide>();
        slide->LoadAssetsAsync();
        Settle();
        WritePicture(Page(0), {320, 180}, Qt::red);
        WritePicture(Page(1), {320, 180}, Qt::blue);
    }
    // The callbacks are static and outlive the test, while the lambdas capture the fixture or a
    // test's local variable, so they must be cleared here.
    ~PagedViewTest() override { UIPhotoSlide::didMovePage = UIPageView::didMovePage = nullptr; }

    // Even pages are red, odd ones blue.
    QString Page(int index) const { return TempPath(QString("%1.png").arg(index % 2)); }
    // Adding does not bring the dots up to date by itself here; UpdatePageDot is called once after
    // the whole batch.
    void AddPages(int count)
    {
        for (int i = 0; i < count; ++i)
            slide->AddItem(Page(i), i);
        slide->UpdatePageDot();
        Settle();
    }
    static QColor Middle() { return Grab().pixelColor(640, 360); }
    // Gives the position of the first dot with the active sprite, or -1 when there is none or it
    // is not in sight.
    static int MarkedDot(const PagedView* view)
    {
        const auto dots = FindAllIn<Picture>(view->dotView);
        const auto marked = std::ranges::find(dots, Assets::SpriteNow("ui/dot-active"), &Picture::GetSprite);
        return marked != dots.end() && IsInSight(*marked) ? int(marked - dots.begin()) : -1;
    }

    UIPhotoSlide* slide;
    QList<int> ends;
};

TEST_F(PagedViewTest, TurnsOnePageAtATimeAndReportsBothEnds)
{
    // With no pages, moving on already counts as passing the far end and reports 1.
    slide->NextPage(true);
    AddPages(3);
    EXPECT_EQ(Middle(), QColor(Qt::red));
    slide->PrevPage(true);
    EXPECT_EQ(ends, QList({1, 0}));

    // The page being left is still current while the fade runs: neither a second move nor one back counts, and
    // neither is one past the first page.
    slide->NextPage(true);
    slide->NextPage(true);
    slide->PrevPage(true);
    Advance(0.35s);
    EXPECT_EQ(slide->CurrentPage(), 0);
    Advance(1s);
    EXPECT_EQ(slide->CurrentPage(), 1);
    EXPECT_EQ(Middle(), QColor(Qt::blue));
    EXPECT_EQ(MarkedDot(slide), 1);

    // With three pages, -1 and 3 are out of range and leave page 2 in place.
    for (const int index : {2, -1, 3})
        slide->JumpToPage(index, false);
    EXPECT_EQ(MarkedDot(slide), 2);
    slide->PrevPage(true);
    // Page 2 is still current while it fades out, yet this call past the last page is ignored
    // without a report, because a move is running.
    slide->NextPage(true);
    Advance(1s);
    EXPECT_EQ(slide->CurrentPage(), 1);
    EXPECT_EQ(ends, QList({1, 0}));
    slide->JumpToPage(2, false);
    slide->NextPage(true);
    EXPECT_EQ(ends, QList({1, 0, 1}));
}

TEST_F(PagedViewTest, ACrossFadeKeepsTheBackgroundCoveredInBothDirections)
{
    AddPages(2);
    for (const int target : {1, 0}) {
        slide->JumpToPage(target, true);
        bool mixed = false;
        for (int step = 0; step < 9; ++step) {
            Advance(50ms);
            const QColor colour = Middle();
            // The page beneath has to stay opaque during the fade. If both were half transparent
            // at once, a quarter of the green, about 64, would show through.
            EXPECT_LE(colour.green(), 10);
            // One sample with both colours clearly present is enough to prove a blend; a hard cut
            // would give none.
            mixed |= colour.red() > 60 && colour.blue() > 60;
        }
        EXPECT_TRUE(mixed);
    }
}

TEST_F(PagedViewTest, AMoveThatIsCutShortBlocksNothing)
{
    AddPages(3);
    slide->NextPage(true);
    Advance(0.1s);
    // Deactivating completes the running move at once, so page 1 is current without any time
    // passing. A move asked for while inactive also takes effect at once, giving page 2.
    slide->SetActive(false);
    EXPECT_EQ(slide->CurrentPage(), 1);
    slide->NextPage(true);
    slide->SetActive(true);
    EXPECT_EQ(slide->CurrentPage(), 2);

    slide->PrevPage(true);
    Advance(0.1s);
    // Removing the pages in mid-move must drop that move too: its late end would otherwise change
    // the page of the new set, which is why page 3 is checked after a full second.
    slide->RemoveAll();
    EXPECT_EQ(slide->CurrentPage(), -1);
    slide->showDot = false;
    AddPages(4);
    slide->JumpToPage(3, false);
    Advance(1s);
    EXPECT_EQ(slide->CurrentPage(), 3);
    EXPECT_EQ(Middle(), QColor(Qt::blue));
    // With the dots off this is 0 although four pages exist, so it is no substitute for PageCount.
    EXPECT_EQ(slide->CountItems(), 0);
}

TEST_F(PagedViewTest, OnlyTheCurrentPageAndItsNeighboursAreDecoded)
{
    AddPages(200);
    EXPECT_EQ(slide->CountItems(), 200);
    // Each index has a neighbour on both sides, so three pictures are expected; for 198 they are
    // 197, 198 and 199.
    for (const int index : {1, 2, 100, 198}) {
        slide->JumpToPage(index, true);
        Advance(0.5s);
        const auto pages = FindAllIn<Picture>(slide->contentView);
        EXPECT_EQ(pages.size(), 3);
        EXPECT_TRUE(std::ranges::all_of(pages, &Picture::IsDecoded));
        EXPECT_EQ(MarkedDot(slide), index);
    }
    Screenshot("photo-slide");
}

TEST_F(PagedViewTest, ABrokenPictureIsAnEmptyPageAndIsNotOpenedUntilNear)
{
    WriteFile(TempPath("broken.png"), "not a picture");
    AddPages(2);
    slide->AddItem(TempPath("broken.png"), 2);
    // Page 0 is current and page 2 is not next to it, so the file has not been opened. The jump
    // then logs one failure and leaves the green background visible.
    EXPECT_EQ(Logged("Cannot decode"), 0);
    slide->JumpToPage(2, true);
    Advance(0.5s);
    EXPECT_EQ(Middle(), QColor(Qt::green));
    EXPECT_EQ(Logged("Cannot decode"), 1);
}

TEST_F(PagedViewTest, TheStripSlidesByItsPageWidthAndHasItsOwnEndCallback)
{
    int stripEnd = -1;
    UIPageView::didMovePage = [&](int tag) { stripEnd = tag; };
    // Hidden so that the slide's pages and the strip's do not cover each other at the pixel being
    // checked.
    slide->SetActive(false);
    auto* strip = Show<UIPageView>("UIPageViewLayout { }");
    for (int i = 0; i < 4; ++i)
        strip->AddItem(Page(i));
    EXPECT_NEAR(strip->itemSize.width(), 1777.8, 0.1);
    // Adding by path without an index selects no page; the jump below does.
    EXPECT_EQ(strip->CurrentPage(), -1);
    strip->JumpToPage(2, false);
    EXPECT_EQ(Middle(), QColor(Qt::red));

    strip->NextPage(true);
    // Half-way through the slide's time, an out-quad ease has gone three quarters of a page; the tween starts on
    // the frame after the call, so it is a frame behind.
    Advance(0.25s);
    EXPECT_NEAR(strip->contentView->LocalX(), -2.75 * strip->itemSize.width(), 0.05 * strip->itemSize.width());
    Screenshot("page-view");
    Advance(0.3s);
    EXPECT_EQ(Middle(), QColor(Qt::blue));
    EXPECT_EQ(MarkedDot(strip), 3);
    strip->NextPage(true);
    EXPECT_EQ(stripEnd, 1);
    // The slide's callback stayed silent, so the two classes do not share one.
    EXPECT_TRUE(ends.isEmpty());
    strip->Clear();
    EXPECT_EQ(strip->GetNumberItems(), 0);
    EXPECT_EQ(Middle(), QColor(Qt::green));
}

// Which AddItem a case calls.
enum class Overload {
    Path,
    PathAt,
    Sprite,
    SpriteAt,
};

TEST_F(PagedViewTest, AnAddedPageGoesLastWhateverItsIndex)
{
    WritePicture(TempPath("added.png"), {320, 180}, Qt::yellow);
    const SpritePtr added = AssetUtil::LoadSpriteFromFile(TempPath("added.png"));
    auto* strip = Show<UIPageView>("UIPageViewLayout { }");
    // Each row gives the page jumped to before adding, the overload and index used, and the page
    // expected afterwards. A before of -1 is an ignored jump and leaves no page current.
    const struct
    {
        PagedView* view;
        int before;
        Overload overload;
        int index;
        int after;
    } cases[] = {
        {strip, -1, Overload::PathAt, 0, -1},
        {strip, 1, Overload::SpriteAt, 1, 1},
        {strip, 2, Overload::PathAt, 3, 2},
        {strip, 2, Overload::SpriteAt, 9, 2},
        {strip, 0, Overload::PathAt, -1, 0},
        {slide, -1, Overload::Path, 0, -1},
        {slide, 2, Overload::Sprite, 0, 2},
        // Only a picture file added at index 0 makes the first page current.
        {slide, -1, Overload::PathAt, 0, 0},
        {slide, 2, Overload::PathAt, 0, 0},
        {slide, 1, Overload::SpriteAt, 0, 1},
        {slide, 1, Overload::PathAt, 3, 1},
        {slide, 0, Overload::SpriteAt, 8, 0},
        {slide, 2, Overload::PathAt, -1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.view == strip ? "strip" : "slide") << " on page " << c.before
                                        << ", overload " << int(c.overload) << " at " << c.index);
        // Both views live through the whole table, so each case empties them and activates just
        // the one under test.
        strip->Clear();
        slide->RemoveAll();
        Settle();
        strip->SetActive(c.view == strip);
        slide->SetActive(c.view == slide);
        for (int i = 0; i < 3; ++i)
            c.view->AddItem(Page(i));
        c.view->JumpToPage(c.before, false);
        switch (c.overload) {
        case Overload::Path:
            c.view->AddItem(TempPath("added.png"));
            break;
        case Overload::PathAt:
            c.view->AddItem(TempPath("added.png"), c.index);
            break;
        case Overload::Sprite:
            c.view->AddItem(added);
            break;
        case Overload::SpriteAt:
            c.view->AddItem(added, c.index);
            break;
        }
        c.view->UpdatePageDot();
        EXPECT_EQ(c.view->PageCount(), 4);
        EXPECT_EQ(FindAllIn<Picture>(c.view->dotView).size(), 4);
        EXPECT_EQ(c.view->CurrentPage(), c.after);
        EXPECT_EQ(MarkedDot(c.view), c.after);
        // With no current page (-1) the first page is still the one seen, so red is right there as
        // well as for 0 and 2. Yellow here would mean the new page had been put at the given
        // index.
        EXPECT_EQ(Middle(), QColor(c.after == 1 ? Qt::blue : Qt::red));

        // The added picture is found at 3, behind the three existing pages, even when the index
        // asked for was 0, -1 or 9.
        c.view->JumpToPage(3, false);
        EXPECT_EQ(Middle(), QColor(Qt::yellow));
        EXPECT_EQ(MarkedDot(c.view), 3);
    }
}

} // namespace
