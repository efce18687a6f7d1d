#include "games/findcolumn/FindColumnAnswerGame.h"
#include "support/LessonTest.h"

namespace {

using testing::Contains;

// The keyword "BA" in two rows: "Xe buýt" with its B, and "Ô tô" with no A but an unreadable position.
constexpr auto TwoRows = R"({"data":[
    {"q":"Từ khóa?","a":["BA"],"r":"1","keywordPosition":"1"},
    {"q":"Xe chở nhiều người?","a":["Xe đạp","Xe buýt"],"r":"2","keywordPosition":"3"},
    {"q":"Xe có bốn bánh?","a":["Ô tô","Xích lô","Tàu","Thuyền"],"r":"1","keywordPosition":"hai"}]})";

class FindColumnAnswerGameTest : public LessonTest
{
protected:
    static FindColumnAnswerGame* Game() { return Find<FindColumnAnswerGame>(); }
    static QList<CharItem*> Cells(int row) { return Game()->boxRows->items[row]->row->GetItemsActive(); }
    static QString Letters(int row)
    {
        QString letters;
        for (const CharItem* cell : Cells(row))
            letters += cell->answerLabel->Text().isEmpty() ? QString("_") : cell->answerLabel->Text();
        return letters;
    }
    // Each cell's look, row by row: k the keyword letter, n not chosen, s the row being answered, o answered.
    static QString Looks()
    {
        QStringList rows;
        for (const RowAnswerItem* row : Game()->boxRows->GetItemsActive())
            rows << Looks(row->row);
        return rows.join(' ');
    }
    static QString Looks(const RowAnswer* row)
    {
        QString looks;
        for (const CharItem* cell : row->GetItemsActive()) {
            const QColor tile = cell->imageCellBackground->Color();
            const QColor rim = cell->imageOutline->Color();
            const auto is
                = [&](const QColor& colour, const QColor& outline) { return tile == colour && rim == outline; };
            looks += is(cell->mainColor, cell->outlineMainColor)    ? 'k'
                : is(cell->normalColor, cell->outlineNormalColor)   ? 'n'
                : is(cell->choosedColor, cell->outlineChoosedColor) ? 's'
                : is(cell->openedColor, cell->outlineOpenedColor)   ? 'o'
                                                                    : '?';
        }
        return looks;
    }
    static CharItem* KeywordCell(int row)
    {
        for (CharItem* cell : Cells(row)) {
            if (cell->Data().mainChar)
                return cell;
        }
        return nullptr;
    }
    static void Begin()
    {
        Tap("Chơi nào!");
        Advance(1s);
    }
    static std::string Corners(const QRectF& rect)
    {
        return QString("(%1, %2) to (%3, %4)")
            .arg(rect.left())
            .arg(rect.top())
            .arg(rect.right())
            .arg(rect.bottom())
            .toStdString();
    }
    // The sheet of squared paper on the screen, found by its colours from a point on it outwards: the desk round it
    // is a warm brown, and so is nothing on the paper where the scan runs.
    static QRect PaperAround(const QImage& screen, QPoint from)
    {
        const auto onPaper = [&](QPoint at) {
            if (!screen.rect().contains(at))
                return false;
            const QColor colour = screen.pixelColor(at);
            return colour.red() - colour.blue() < 90;
        };
        const auto reach = [&](QPoint at, QPoint step) {
            while (onPaper(at + step))
                at += step;
            return at;
        };
        const int left = reach(from, {-1, 0}).x();
        const int right = reach(from, {1, 0}).x();
        // Down the paper's left margin, clear of the board. Its round corners, and things lying on it there, only make
        // it look smaller.
        const QPoint margin(left + 3, from.y());
        return QRect(QPoint(left, reach(margin, {0, -1}).y()), QPoint(right, reach(margin, {0, 1}).y()));
    }
};

TEST_F(FindColumnAnswerGameTest, RowsAnsweredRightSpellTheBoardAndTheGameEnds)
{
    PlayPart("2", TwoRows);
    EXPECT_TRUE(IsShown("popupMainQuestion"));
    EXPECT_EQ(TextOf("mainQuestionLabel"), "Từ khóa?");
    EXPECT_FALSE(IsShown("boxRows"));
    Begin();
    EXPECT_EQ(TextOf("questionLabel"), "Chọn 1 hàng ngang để bắt đầu");
    EXPECT_EQ(Letters(0), "__?___");
    EXPECT_EQ(Letters(1), "___");

    EXPECT_EQ(Looks(), "nnknnn nnn");
    Tap(Cells(0)[4]);
    EXPECT_THAT(PlayingSounds(), Contains("sounds/click"));
    EXPECT_EQ(TextOf("questionLabel"), "Xe chở nhiều người?");
    EXPECT_EQ(Looks(), "ssksss nnn");
    // Until an answer is given, another row may be chosen instead.
    Tap(Cells(1)[2]);
    EXPECT_EQ(Looks(), "nnknnn sss");
    Tap(Cells(0)[4]);
    Advance(1s);
    Tap("Xe đạp");
    Advance(2s);
    EXPECT_THAT(PlayingSounds(), Contains("sounds/wrong-1"));
    // Until the row is answered right, the class stays on it.
    Tap(Cells(1)[0]);
    EXPECT_EQ(TextOf("questionLabel"), "Xe chở nhiều người?");
    Tap("Xe buýt");
    Advance(3s);
    Tap("Xe buýt");
    Advance(1.9s);
    EXPECT_EQ(Letters(0), "__?___");
    Advance(0.1s);
    EXPECT_EQ(Letters(0), "XEBUÝT");
    EXPECT_EQ(Looks(), "ookooo nnn");
    EXPECT_EQ(PlayingSounds().filter("sounds/right-").size(), 1);
    Screenshot("findcolumn-row");
    Tap(Cells(1)[0]);
    EXPECT_EQ(TextOf("questionLabel"), "Xe chở nhiều người?");
    Advance(3s);

    // A completed row only clicks.
    Tap(Cells(0)[0]);
    EXPECT_EQ(TextOf("questionLabel"), "Xe chở nhiều người?");
    Tap(Cells(1)[1]);
    EXPECT_EQ(TextOf("questionLabel"), "Xe có bốn bánh?");
    Advance(1s);
    Tap("Ô tô");
    Advance(2s);
    EXPECT_EQ(Letters(1), "ÔTÔ");
    EXPECT_EQ(Looks(), "ookooo ooo");
    EXPECT_FALSE(Game()->blocker->IsActive());
    Advance(1s);
    EXPECT_TRUE(Game()->blocker->IsActive());
    Screenshot("findcolumn-end");
    Tap("Học tiếp");
    EXPECT_EQ(PartIndex(), 2);
}

TEST_F(FindColumnAnswerGameTest, TheKeywordLettersStandInOneColumn)
{
    PlayPart("2", R"({"data":[{"q":"Từ khóa?"},
        {"q":"Một","a":["Đi bộ","Biển báo"],"r":"2","keywordPosition":"6"},
        {"q":"Hai","a":["Xe đạp"],"r":"1","keywordPosition":"1"},
        {"q":"Ba","a":["Vỉa hè"],"r":"1","keywordPosition":"5"},
        {"q":"Không có đáp án đúng","a":["x","y"],"r":"3","keywordPosition":"1"}]})");
    Tap("Chơi nào!");
    // Even rows come in from the right, odd ones from the left.
    EXPECT_EQ(Cells(0)[0]->imageCellBackground->LocalX(), 100);
    EXPECT_EQ(Cells(1)[0]->imageCellBackground->LocalX(), -100);
    Advance(1.5s);
    EXPECT_EQ(Cells(1)[0]->imageCellBackground->LocalX(), 0);
    EXPECT_EQ(Game()->boxRows->RowsShown(), 3);
    // Two words of four and three letters, with the keyword letter sixth: two cells to shift by.
    EXPECT_EQ(Game()->boxRows->CellsLeft() * 10 + Game()->boxRows->CellsRight(), 54);
    EXPECT_DOUBLE_EQ(Game()->boxRows->items[0]->row->attachment->LocalX(), -2 * 72);
    EXPECT_DOUBLE_EQ(Game()->boxRows->items[2]->row->attachment->LocalX(), 72 * (4 * 0.5 - 4));
    Tap("Đáp Án");
    EXPECT_EQ(
        KeywordCell(0)->answerLabel->Text() + KeywordCell(1)->answerLabel->Text() + KeywordCell(2)->answerLabel->Text(),
        "ÁXÈ");
    Advance(1.9s);
    EXPECT_FALSE(Game()->blocker->IsActive());
    Advance(0.1s);
    EXPECT_TRUE(Game()->blocker->IsActive());
    for (int row = 1; row < 3; ++row)
        EXPECT_EQ(CentreOf(KeywordCell(row)).x(), CentreOf(KeywordCell(0)).x());
    Screenshot("findcolumn-reveal");
}

TEST_F(FindColumnAnswerGameTest, FourteenRowsFitBesideTheAnswers)
{
    QStringList rows{R"({"q":"Từ khóa?"})"};
    for (int i = 1; i <= 16; ++i)
        rows << QString(R"({"q":"Hàng %1","a":["Sai","Đèn tín hiệu giao thông %1"],"r":"2","keywordPosition":"%2"})")
                    .arg(i)
                    .arg(i % 8 + 1);
    PlayPart("2", QString(R"({"data":[%1]})").arg(rows.join(',')).toUtf8());
    Begin();
    EXPECT_EQ(Game()->boxRows->RowsShown(), 14);
    Tap(Cells(13)[0]);
    Advance(1s);
    Screenshot("findcolumn-full");
    const QRectF board = SceneRect(Game()->boxRows);
    EXPECT_LT(board.right(), SceneRect(Game()->boxAnswers).left());
    EXPECT_LT(board.bottom(), SceneRect(FindItem("Đáp Án")).top());
}

TEST_F(FindColumnAnswerGameTest, AWideBoardStaysOnThePaperBesideTheAnswersAtEveryShapeOfScreen)
{
    // "BÔNGHOA" has its keyword letter sixth, so it runs five cells left of the column; the others run five right.
    PlayPart("2", R"({"data":[{"q":"Từ khóa?"},
        {"q":"Một","a":["Bông hoa","Cái lá"],"r":"1","keywordPosition":"6"},
        {"q":"Hai","a":["Quả cam"],"r":"1","keywordPosition":"1"},
        {"q":"Ba","a":["Mặt trời"],"r":"1","keywordPosition":"2"}]})");
    Begin();
    Tap(Cells(0)[0]);
    Advance(1s);
    for (const QSize window : {QSize(1024, 768), QSize(1280, 720), QSize(1920, 1080), QSize(1680, 720)}) {
        Resize(window.width(), window.height());
        Advance(1s);
        const QImage screen = Grab();
        const QString shape = QString("%1x%2").arg(window.width()).arg(window.height());
        // Between the question and the answers nothing covers the paper.
        const QRectF answers = SceneRect(Game()->boxAnswers);
        const double clear = (SceneRect(FindItem("questionLabel")).bottom() + answers.top()) / 2;
        const QRect paper = PaperAround(screen, QPoint(window.width() / 2, int(clear)));
        SCOPED_TRACE(shape.toStdString());
        ASSERT_TRUE(Game()->boxAnswers->IsActive() && Game()->boxAnswers->opacity() == 1);
        EXPECT_TRUE(QRectF(paper).contains(answers)) << Corners(answers) << " on " << Corners(paper);
        for (int row = 0; row < 3; ++row) {
            for (const CharItem* cell : Cells(row)) {
                const QRectF place = SceneRect(cell);
                EXPECT_TRUE(QRectF(paper).contains(place)) << row << ": " << Corners(place) << " on " << Corners(paper);
                EXPECT_LT(place.right(), answers.left()) << row;
                // Read from the back of the class.
                EXPECT_GT(place.width(), window.width() / 30.0) << row;
                EXPECT_FALSE(UnderLessonButtons(place)) << row;
            }
            EXPECT_NEAR(SceneRect(KeywordCell(row)).center().x(), SceneRect(KeywordCell(0)).center().x(), 0.5);
        }
    }
    Screenshot("findcolumn-wide", {{1920, 1080}, {1024, 768}, {1680, 720}});
}

TEST_F(FindColumnAnswerGameTest, ClosingTheKeywordQuestionAgainLeavesTheBoardInEveryPart)
{
    AddPart("2", {{"a.json", TwoRows}});
    AddPart("2", {{"a.json", TwoRows}});
    AddSlide();
    PlayLesson();
    Press(Qt::Key_Right);
    ASSERT_EQ(PartIndex(), 1);
    Begin();
    Tap(Cells(1)[0]);
    Advance(1s);
    Tap("Ô tô");
    Advance(2s);
    Tap("Từ khóa");
    EXPECT_TRUE(IsShown("popupMainQuestion"));
    Tap("Chơi nào!");
    Advance(5s);
    EXPECT_EQ(Letters(1), "ÔTÔ");
    EXPECT_FALSE(IsShown("popupMainQuestion"));
}

TEST_F(FindColumnAnswerGameTest, LeavingInTheMiddleLeavesNothingBehindAndAReturnStartsClean)
{
    PlayPart("2", TwoRows);
    Begin();
    Tap(Cells(1)[0]);
    Advance(1s);
    Tap("Ô tô");
    Advance(1s);
    Press(Qt::Key_Right);
    EXPECT_THAT(PlayingSounds(), Contains("sounds/tap"));
    Advance(5s);
    Press(Qt::Key_Left);
    EXPECT_EQ(PartIndex(), 1);
    EXPECT_TRUE(IsShown("popupMainQuestion"));
    EXPECT_FALSE(IsShown("boxRows") || IsShown("boxAnswers") || Game()->blocker->IsActive());
    Begin();
    EXPECT_EQ(Letters(1), "___");
    Tap(Cells(0)[0]);
    EXPECT_EQ(TextOf("questionLabel"), "Xe chở nhiều người?");
}

TEST_F(FindColumnAnswerGameTest, APartWithoutQuestionsIsSkipped)
{
    AddPart("2", {{"a.json", "{oops"}});
    AddSlide();
    PlayLesson();
    EXPECT_EQ(Scene().PartType(), LessonPartType::PHOTO_SLIDE);
    EXPECT_EQ(Logged("Cannot read the question file"), 1);
}

TEST_F(FindColumnAnswerGameTest, TheSampleLessonPlays)
{
    PlayDemoPart("2");
    Advance(1s);
    Screenshot("findcolumn-popup");
    Begin();
    EXPECT_EQ(Game()->boxRows->RowsShown(), 4);
    Screenshot("findcolumn-board");
    // Read from the back of the class: until a row is chosen the board takes the width between the side buttons, and
    // then it shares that width with the answers, at either shape of screen.
    const auto fits = [&](double smallestCell) {
        for (const QSize window : {QSize(1024, 768), QSize(1920, 1080)}) {
            Resize(window.width(), window.height());
            Advance(1s);
            const QRectF board = SceneRect(Game()->boxRows);
            const QRectF answers = SceneRect(Game()->boxAnswers);
            EXPECT_GT(SceneRect(Cells(0)[0]).width(), window.width() * smallestCell) << window.width();
            const bool answering = Game()->boxAnswers->IsActive() && Game()->boxAnswers->opacity() > 0;
            EXPECT_TRUE(!answering || board.right() < answers.left()) << window.width();
            EXPECT_FALSE(UnderLessonButtons(board)) << window.width();
            EXPECT_FALSE(answering && UnderLessonButtons(answers)) << window.width();
        }
    };
    fits(1.0 / 20);
    Tap(Cells(2)[0]);
    Advance(1s);
    Screenshot("findcolumn-question");
    fits(1.0 / 36);

    // Played to the end, the keyword reads down its column.
    const QStringList rights{"Xe đạp", "Nắm tay", "Nhìn trái", "Mũ bảo hiểm"};
    for (const int row : {2, 0, 1, 3}) {
        Tap(Cells(row)[0]);
        Advance(1s);
        Tap(rights[row]);
        Advance(5s);
    }
    EXPECT_EQ(KeywordCell(0)->answerLabel->Text() + KeywordCell(1)->answerLabel->Text()
            + KeywordCell(2)->answerLabel->Text() + KeywordCell(3)->answerLabel->Text(),
        "XANH");
    EXPECT_TRUE(Game()->blocker->IsActive());
    // The answers make way for the keyword.
    fits(1.0 / 20);
    Screenshot("findcolumn-sample-end");
}

} // namespace
