/*
 * Plays the picture puzzle through the lesson scene: a test loads a part from question JSON, taps
 * pieces and answers by what they show, and advances time to meet the game's delays. The fixture's
 * helpers look the live game up at each call, so they go on working after a part is left and shown
 * again. Checks then read the pieces' state, the two answer boxes, the blocker that ends the game
 * and the part index. A separate test covers the board templates as plain geometry, without a
 * lesson.
 */
#include "games/find-picture/FindPictureGame.h"
#include "support/LessonTest.h"

namespace {

using testing::Contains;

// The first record is the main question with its picture, and the three after it are the pieces. r
// counts answers from 1, so "2" in the first marks "Con chó". The word "nữa" occurs in the third
// piece alone.
constexpr auto ThreePieces = R"({"data":[
    {"q":"Tranh gì?","a":["Con mèo","Con chó","Con gà"],"r":"2","image":"picture.png"},
    {"q":"Một","a":["đúng","sai"],"r":"1"},{"q":"Hai","a":["sai","đúng"],"r":"2"},
    {"q":"Ba","a":["sai","nữa","đúng"],"r":"3"}]})";

class FindPictureGameTest : public LessonTest
{
protected:
    void PlayPicture(const QByteArray& questions) { PlayPart("1", questions, {{"picture.png", Png(Qt::blue)}}); }

    static FindPictureGame& Game() { return *Find<FindPictureGame>(); }
    static BoxSlice* Board() { return Find<BoxSlice>(); }
    static QList<SliceItem*> Pieces() { return Board() ? Board()->GetItemsActive() : QList<SliceItem*>(); }
    static SliceItem* Piece(const QString& question)
    {
        for (SliceItem* piece : Pieces()) {
            if (piece->Data().question.question == question)
                return piece;
        }
        return nullptr;
    }
    static int OpenedCount()
    {
        return int(std::ranges::count_if(Pieces(), [](const SliceItem* piece) { return piece->Opened(); }));
    }
    static AnswerItem* Answer(BoxAnswer* box, const QString& text)
    {
        for (AnswerItem* item : std::as_const(box->items)) {
            // Inactive items are passed over: the box may hold items the current question doesn't
            // use, and their text must not be taken for an answer.
            if (item->IsActive() && item->Data().answer == text)
                return item;
        }
        return nullptr;
    }
    static AnswerItem* PieceAnswer(const QString& text) { return Answer(Game().boxAnswerSubQuestion, text); }
    static AnswerItem* MainAnswer(const QString& text) { return Answer(Game().boxAnswerMainQuestion, text); }
    static bool IsGameBlocked() { return Game().blocker->IsActive(); }
    static bool IsGrey(const SliceItem* piece) { return piece->face->Color().hsvSaturation() == 0; }
};

TEST(BoxSliceTemplatesTest, BoardsOfOneToSixteenPiecesCoverThePictureWithoutGaps)
{
    for (int count = 1; count <= MaxSlices; ++count) {
        const std::vector<BoxSliceTemplate> templates = BoxSliceTemplates(BoxSliceKey(count), 1.6);
        ASSERT_FALSE(templates.empty()) << count;
        for (const BoxSliceTemplate& shapes : templates) {
            ASSERT_EQ(std::ssize(shapes), count);
            // Cells that lie inside the unit square, overlap nowhere and have areas adding up to 1
            // must cover it without gaps. The small tolerance absorbs rounding, such as in three
            // thirds.
            double area = 0;
            for (size_t i = 0; i < shapes.size(); ++i) {
                const QRectF cell = shapes[i].cell;
                EXPECT_TRUE(QRectF(0, 0, 1, 1).adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(cell)) << count;
                EXPECT_NEAR(std::hypot(shapes[i].velocityOut.x(), shapes[i].velocityOut.y()), 1, 1e-9);
                area += cell.width() * cell.height();
                for (size_t j = i + 1; j < shapes.size(); ++j) {
                    const QRectF overlap = cell.intersected(shapes[j].cell);
                    EXPECT_LT(overlap.width() * overlap.height(), 1e-9) << count << ": " << i << " and " << j;
                }
            }
            EXPECT_NEAR(area, 1, 1e-9) << count;
        }
    }
    EXPECT_EQ(BoxSliceTemplates("FindPicture_BoxSlice_12", 1.6).size(), 2);
    // Keys that must give no board: counts outside 1 to 16, a leading zero, no number, and a
    // missing prefix.
    for (const QString key : {"FindPicture_BoxSlice_0", "FindPicture_BoxSlice_17", "FindPicture_BoxSlice_06",
             "FindPicture_BoxSlice_", "BoxSlice_6"})
        EXPECT_TRUE(BoxSliceTemplates(key, 1.6).empty()) << key.toStdString();
}

TEST_F(FindPictureGameTest, RightAnswersUncoverThePieceByPieceUntilTheMainAnswer)
{
    PlayPicture(ThreePieces);
    EXPECT_EQ(TextOf("subQuestionLabel"), "Chọn một mảnh ghép để bắt đầu!");
    EXPECT_EQ(TextOf("mainQuestionLabel"), "Tranh gì?");
    EXPECT_TRUE(IsShown("popupMainQuestion"));
    EXPECT_TRUE(Game().mainImagePicture->GetSprite());
    EXPECT_EQ(Game().attachmentBoxSlice->LocalX(), 0);
    ASSERT_EQ(Pieces().size(), 3);
    QStringList numbers;
    for (const SliceItem* piece : Pieces())
        numbers << piece->indexLabel->Text();
    EXPECT_EQ(numbers, QStringList({"1", "2", "3"}));
    EXPECT_FALSE(Game().boxAnswerSubQuestion->IsActive() || Game().boxAnswerMainQuestion->IsActive());
    Screenshot("find-picture-start");

    Tap(Piece("Hai")->container);
    EXPECT_THAT(PlayingSounds(), Contains("sounds/click"));
    EXPECT_EQ(TextOf("subQuestionLabel"), "Hai");
    Advance(0.5s);
    EXPECT_LT(Game().attachmentBoxSlice->LocalX(), 0);
    EXPECT_TRUE(Game().boxAnswerSubQuestion->IsActive());
    EXPECT_FALSE(PieceAnswer("nữa"));
    EXPECT_TRUE(IsGrey(Piece("Một")) && IsGrey(Piece("Ba")));
    EXPECT_FALSE(IsGrey(Piece("Hai")));
    Screenshot("find-picture-piece");

    // A wrong answer: the same piece may be answered again after five seconds.
    Tap(PieceAnswer("sai"));
    Advance(2s);
    EXPECT_THAT(PlayingSounds(), Contains("sounds/wrong-2"));
    EXPECT_EQ(OpenedCount(), 0);
    // With the 2 s before, this makes 4.9 s since the wrong answer, so the blocker is still up;
    // the next 0.1 s completes the five seconds after which it lets taps through.
    Advance(2.9s);
    EXPECT_TRUE(Game().boxAnswerSubQuestion->blocker->IsActive());
    Advance(0.1s);
    Tap(PieceAnswer("đúng"));
    // A right answer opens its piece 2 s after the tap: not yet at 1.9 s, opened at 2.0 s.
    Advance(1.9s);
    EXPECT_EQ(OpenedCount(), 0);
    Advance(0.1s);
    EXPECT_TRUE(Piece("Hai")->Opened());
    EXPECT_EQ(OpenedCount(), 1);
    Advance(0.25s);
    EXPECT_FALSE(IsInSight(Piece("Hai")->container));
    // The others have their colours back.
    EXPECT_FALSE(IsGrey(Piece("Một")) || IsGrey(Piece("Ba")));
    Screenshot("find-picture-opened");
    // The settled question takes no more answers.
    Advance(5s);
    Tap(PieceAnswer("đúng"));
    Advance(3s);
    EXPECT_EQ(OpenedCount(), 1);

    Tap("Đoán tranh");
    EXPECT_TRUE(Game().boxAnswerMainQuestion->IsActive());
    EXPECT_FALSE(Game().boxAnswerSubQuestion->IsActive());
    Advance(1s);
    Tap(MainAnswer("Con chó"));
    Advance(2s);
    EXPECT_EQ(OpenedCount(), 3);
    // Counted from the tap on the main answer, the pieces are open at 2 s and the blocker comes at
    // 7 s: it is still absent at 6.9 s.
    Advance(4.9s);
    EXPECT_FALSE(IsGameBlocked());
    Advance(0.1s);
    EXPECT_TRUE(IsGameBlocked());
    Screenshot("find-picture-found");
    Tap("Học tiếp");
    EXPECT_EQ(PartIndex(), 2);
}

TEST_F(FindPictureGameTest, TheTeacherPutsTheMainQuestionAwayAndBringsItBack)
{
    PlayPicture(ThreePieces);
    EXPECT_TRUE(IsShown("popupMainQuestion"));
    EXPECT_FALSE(IsInSight(FindItem("Câu hỏi chính")));
    Tap("Ẩn câu hỏi");
    Advance(1s);
    EXPECT_FALSE(IsShown("popupMainQuestion"));
    // The pieces play on without it.
    Tap(Piece("Một")->container);
    Advance(1s);
    EXPECT_EQ(TextOf("subQuestionLabel"), "Một");
    // Shapes from 4:3 to 7:3. The button has to stay in sight and clear of the lesson's own
    // buttons in all three.
    for (const QSize window : {QSize(1024, 768), QSize(1920, 1080), QSize(1680, 720)}) {
        Resize(window.width(), window.height());
        Advance(1s);
        ASSERT_TRUE(IsInSight(FindItem("Câu hỏi chính")));
        EXPECT_FALSE(UnderLessonButtons(SceneRect(FindItem("Câu hỏi chính")))) << window.width();
    }
    Screenshot("find-picture-question-away", {{1920, 1080}, {1024, 768}, {1680, 720}});

    Tap("Câu hỏi chính");
    EXPECT_THAT(PlayingSounds(), Contains("sounds/click"));
    EXPECT_TRUE(IsShown("popupMainQuestion"));
    EXPECT_EQ(TextOf("mainQuestionLabel"), "Tranh gì?");
    Advance(1s);
    EXPECT_FALSE(IsInSight(FindItem("Câu hỏi chính")));
    Tap("Đoán tranh");
    EXPECT_TRUE(Game().boxAnswerMainQuestion->IsActive());

    // Put away again, it comes back with the teacher's reveal, over its marked answer.
    Tap("Ẩn câu hỏi");
    Advance(1s);
    Tap("Đáp Án");
    EXPECT_TRUE(IsShown("popupMainQuestion"));
    Advance(1s);
    EXPECT_EQ(MainAnswer("Con chó")->CurrentLook(), AnswerItem::Right);
}

TEST_F(FindPictureGameTest, ARightAnswerOpensItsOwnPieceWhateverIsTappedMeanwhile)
{
    PlayPicture(ThreePieces);
    Tap(Piece("Một")->container);
    Advance(0.5s);
    Tap(PieceAnswer("đúng"));
    Advance(1s);
    // The second piece is chosen 1 s after the right answer, before the 2 s are up. The opening
    // must stay tied to the piece that was answered, not to the one chosen when the delay ends.
    Tap(Piece("Ba")->container);
    Advance(1s);
    EXPECT_TRUE(Piece("Một")->Opened());
    EXPECT_FALSE(Piece("Ba")->Opened());
    // The piece chosen meanwhile is open to answers.
    EXPECT_EQ(TextOf("subQuestionLabel"), "Ba");
    Tap(PieceAnswer("đúng"));
    Advance(2s);
    EXPECT_TRUE(Piece("Ba")->Opened());
}

TEST_F(FindPictureGameTest, TheTeachersRevealOpensEverythingAndMarksTheRightAnswer)
{
    for (const QByteArray right : {"2", "B"}) {
        // The search text includes the image field, so just the main question's r changes; piece
        // "Hai" also has r "2" and keeps it. "B" is no number, so that round has no right answer.
        PlayPicture(QByteArray(ThreePieces).replace(R"("r":"2","image")", R"("r":")" + right + R"(","image")"));
        Tap("Đáp Án");
        EXPECT_TRUE(IsGameBlocked());
        EXPECT_EQ(OpenedCount(), 3);
        EXPECT_TRUE(Game().boxAnswerMainQuestion->IsActive());
        // The pieces open at once, but the answer is marked 1 s after the reveal, so it still has
        // its default look at 0.9 s.
        Advance(0.9s);
        EXPECT_EQ(MainAnswer("Con chó")->CurrentLook(), AnswerItem::Default);
        Advance(0.1s);
        // With no right answer in the file, nothing is marked.
        EXPECT_EQ(MainAnswer("Con chó")->CurrentLook(), right == "2" ? AnswerItem::Right : AnswerItem::Default);
        Advance(4s);
        if (right == "2")
            Screenshot("find-picture-revealed");
        Tap("Học tiếp");
        EXPECT_EQ(PartIndex(), 2);

        // Shown again, the board is whole again.
        Press(Qt::Key_Left);
        EXPECT_THAT(PlayingSounds(), Contains("sounds/tap"));
        EXPECT_EQ(OpenedCount(), 0);
        EXPECT_EQ(Pieces().size(), 3);
        EXPECT_FALSE(IsGameBlocked());
        Scene().GoToHomeScreen();
        Settle();
        parts.clear();
        package.clear();
    }
}

TEST_F(FindPictureGameTest, FilesWithoutAPictureAreSkippedAndPicturesOutsideTheLessonAreMissing)
{
    // This part has no image in its first record and is passed over, so play starts at index 1,
    // the part whose picture path leads out of the lesson.
    AddPart("1", {{"a.json", R"({"data":[{"q":"Một","a":["x","y"],"r":"1"}]})"}});
    AddPart("1", {{"a.json", R"({"data":[{"q":"?","a":["x"],"r":"1","image":"../../secret.png"},
        {"q":"Một","a":["x","y"],"r":"1"}]})"}});
    AddSlide();
    WriteFile(TempPath("secret.png"), Png());
    PlayLesson();
    EXPECT_EQ(PartIndex(), 1);
    EXPECT_EQ(Pieces().size(), 1);
    EXPECT_FALSE(Game().mainImagePicture->GetSprite());
}

TEST_F(FindPictureGameTest, LeavingMidwayLeavesNothingBehind)
{
    PlayPicture(ThreePieces);
    Tap(Piece("Một")->container);
    Advance(1s);
    Tap(PieceAnswer("đúng"));
    Press(Qt::Key_Right);
    EXPECT_EQ(PartIndex(), 2);
    // The part was left before the 2 s to the opening were up. Ten more seconds let anything still
    // pending run, and it must neither move the lesson on nor leave an opened piece for the
    // return.
    Advance(10s);
    EXPECT_EQ(PartIndex(), 2);
    Press(Qt::Key_Left);
    EXPECT_EQ(OpenedCount(), 0);
    EXPECT_FALSE(IsGameBlocked() || Game().boxAnswerSubQuestion->IsActive());
}

TEST_F(FindPictureGameTest, TheSampleLessonPartPlays)
{
    PlayDemoPart("1");
    EXPECT_EQ(Pieces().size(), 6);
    EXPECT_TRUE(Game().mainImagePicture->GetSprite());
    Screenshot("find-picture-sample");
    Tap(Pieces().front()->container);
    Advance(1s);
    Screenshot("find-picture-sample-piece");
    Tap("Đoán tranh");
    Advance(1s);
    // The main question is answered with a piece chosen but not opened, and all six pieces open;
    // the 3 s that follow are past the 2 s delay.
    Tap("Mẹ và bé qua đường an toàn");
    Advance(3s);
    EXPECT_EQ(OpenedCount(), 6);
    Screenshot("find-picture-sample-found");
}

} // namespace
