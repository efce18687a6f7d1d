#include "games/findcolumn/FindColumnAnswerGame.h"
#include "games/tnds/TNDSGame.h"
#include "games/wheel/FortuneWheelGame.h"
#include "lesson/LessonScene.h"
#include "platform/Scenes.h"
#include "services/AppManager.h"
#include "support/AppTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A lesson made as docs/lessons.md tells a new author, with the examples of the game pages as its question files,
// zipped inside one top folder. The teacher downloads it from the shelf and plays it to the credits, and each game
// does what its page says of its example.
class AuthorsLessonTest : public AppTest
{
protected:
    static LessonScene& Scene() { return *LessonScene::Instance; }
    static int PartIndex() { return Scene().CurrentPartIndex(); }

    // The first JSON example of a page of the docs.
    static QByteArray ExampleOf(const QString& page)
    {
        const QString text = QString::fromUtf8(ReadFile(SourcePath("docs/" + page)));
        const QString fence = "```json\n";
        const qsizetype start = text.indexOf(fence) + fence.size();
        EXPECT_GE(start, fence.size()) << page.toStdString() << " has no example";
        return text.mid(start, text.indexOf("```", start) - start).toUtf8();
    }

    static void TapWhenShown(const QString& name)
    {
        ASSERT_TRUE(PlayUntil([&] { return IsShown(name); })) << name.toStdString();
        Advance(0.5s);
        Tap(name);
    }

    // Past the title card, which shows for four seconds.
    static void PastTheTitle(const QString& title)
    {
        EXPECT_TRUE(IsShown(title)) << title.toStdString();
        Advance(4.5s);
    }

    static QString Cells(const QList<ItemCharAnswer*>& cells)
    {
        QString shown;
        for (const ItemCharAnswer* cell : cells)
            shown += cell->charText->Text();
        return shown;
    }
};

TEST_F(AuthorsLessonTest, PlaysAsTheDocsSay)
{
    const QByteArray config = R"json({
      "parts": [
        {
          "type": "PhotoSlide", "path": "road",
          "title": "Đường em đến trường", "outline": "1. Đường em đến trường",
          "guide": {"title": "Khởi động (5 phút)", "contents": ["Hỏi cả lớp: <b>sáng nay em đến trường bằng gì?</b>"]}
        },
        {"type": "4", "path": "quiz", "title": "Ai nhanh, ai đúng?", "outline": "2. Trò chơi"},
        {"type": "2", "path": "column", "title": "Ô chữ giao thông", "outline": "#Ô chữ giao thông"},
        {"type": "3", "path": "wheel", "title": "Vòng quay may mắn", "outline": "#Vòng quay may mắn"}
      ]
    })json";
    const QString sample = SourcePath("demo/data/lessons/1/road-to-school/");
    const QString top = "an-toan-giao-thong/";
    WriteZip(TempPath("lesson.zip"),
        {{top + "config.json", config}, {top + "road/1.png", ReadFile(sample + "1.png")},
            {top + "road/2.png", ReadFile(sample + "2.png")}, {top + "road/3.png", ReadFile(sample + "3.png")},
            {top + "road/music.ogg", ReadFile(sample + "music.ogg")},
            {top + "quiz/questions.json", ExampleOf("games/tnds.md")},
            {top + "column/questions.json", ExampleOf("games/find-column.md")},
            {top + "wheel/questions.json", ExampleOf("games/wheel.md")}});
    server.ServeLessonFile(1, TempPath("lesson.zip"));

    // Signed in, and from the shelf, as the teacher opens any lesson.
    LoadScene("SplashScene");
    ASSERT_NO_FATAL_FAILURE(TapWhenShown("buttonLabel")); // the publisher's notice
    Tap("inputEmail");
    Type(Demo::Teacher.Email);
    Press(Qt::Key_Return);
    Type(Demo::Teacher.Password);
    Press(Qt::Key_Return);
    ASSERT_NO_FATAL_FAILURE(TapWhenShown("An toàn giao thông"));
    ASSERT_NO_FATAL_FAILURE(TapWhenShown("TẢI VỀ"));
    ASSERT_NO_FATAL_FAILURE(TapWhenShown("BẮT ĐẦU"));
    ASSERT_TRUE(PlayUntil([] { return Scenes::CurrentName() == "LessonScene"; }));
    ASSERT_TRUE(PlayUntil([] { return Scene().PartType() == LessonPartType::BEGIN && IsShown("nextButton"); }));
    Press(Qt::Key_PageDown);

    // The slides, with their music, their guide and their entry in the outline.
    PastTheTitle("Đường em đến trường");
    EXPECT_TRUE(IsShown("guideButton"));
    EXPECT_TRUE(IsShown("Nhạc 1"));
    EXPECT_THAT(PlayingSounds(), testing::Contains("music.ogg"));
    for (int page = 1; page < 3; ++page) {
        Press(Qt::Key_PageDown);
        Advance(1s);
    }
    EXPECT_EQ(PartIndex(), 0);
    Press(Qt::Key_PageDown);
    ASSERT_EQ(PartIndex(), 1);

    // The right and wrong quiz: its two questions in order, the right answer of the second last.
    PastTheTitle("Ai nhanh, ai đúng?");
    const BoxAnswer& answers = *Find<TNDSGame>()->boxAnswer;
    EXPECT_EQ(TextOf("mainQuestionLabel"), "Khi đèn giao thông bật màu đỏ, chúng mình phải làm gì?");
    EXPECT_EQ(std::ranges::count_if(answers.items, &AnswerItem::IsActive), 3);
    Tap("Đi thật nhanh");
    Advance(2s);
    EXPECT_EQ(TextOf("wrongLabel"), "1");
    Advance(3s);
    Tap("Dừng lại trước vạch");
    Advance(2s);
    EXPECT_EQ(TextOf("rightLabel"), "1");
    Advance(5s);
    EXPECT_EQ(TextOf("mainQuestionLabel"), "Muốn sang đường an toàn, em cần làm gì?");
    EXPECT_EQ(answers.items[3]->Data().answer, "Cả ba việc trên");
    Tap("Cả ba việc trên");
    Advance(2s);
    EXPECT_TRUE(IsShown("endGame"));
    Tap("Học tiếp");
    ASSERT_EQ(PartIndex(), 2);

    // Find the column: the rows answered right spell the keyword down its column.
    PastTheTitle("Ô chữ giao thông");
    const QJsonArray entries = QJsonDocument::fromJson(ExampleOf("games/find-column.md"))["data"].toArray();
    EXPECT_EQ(TextOf("mainQuestionLabel"), entries[0]["q"].toString());
    Tap("Chơi nào!");
    Advance(1s);
    const FindColumnAnswerGame& column = *Find<FindColumnAnswerGame>();
    QString keyword;
    for (int row = 0; row < entries.size() - 1; ++row) {
        const QJsonObject entry = entries[row + 1].toObject();
        Tap(column.boxRows->items[row]->row->GetItemsActive()[0]);
        Advance(1s);
        EXPECT_EQ(TextOf("questionLabel"), entry["q"].toString());
        Tap(entry["a"][entry["r"].toString().toInt() - 1].toString());
        Advance(5s);
        for (const CharItem* cell : column.boxRows->items[row]->row->GetItemsActive()) {
            if (cell->Data().mainChar)
                keyword += cell->answerLabel->Text();
        }
    }
    EXPECT_EQ(keyword, "XANH");
    Screenshot("authors-find-column");
    Tap("Học tiếp");
    ASSERT_EQ(PartIndex(), 3);

    // The wheel: one line of cells, with no gap between the words, that the teacher's button opens.
    PastTheTitle("Vòng quay may mắn");
    Tap("2 đội");
    Advance(0.5s);
    const QList<ItemCharAnswer*> cells = Find<FortuneWheelGame>()->boxAnswer->GetItemsActive();
    EXPECT_EQ(Cells(cells), "?????????");
    ASSERT_EQ(cells.size(), 9);
    const int step = CentreOf(cells[1]).x() - CentreOf(cells[0]).x();
    for (int i = 1; i < cells.size(); ++i) {
        EXPECT_EQ(CentreOf(cells[i]).y(), CentreOf(cells[0]).y());
        EXPECT_NEAR(CentreOf(cells[i]).x() - CentreOf(cells[i - 1]).x(), step, 1);
    }
    Screenshot("authors-wheel");
    Tap("Đáp Án");
    Advance(6s);
    EXPECT_EQ(Cells(cells), "MŨBẢOHIỂM");
    EXPECT_TRUE(IsShown("Bảng xếp hạng"));
    Tap("Học tiếp");

    ASSERT_TRUE(PlayUntil([] { return Scene().PartType() == LessonPartType::CREDIT; }));
    Advance(3s);
    Press(Qt::Key_Right);
    EXPECT_TRUE(PlayUntil([] { return Scenes::CurrentName() == "HomeScene"; }));
    EXPECT_THAT(AppManager::Instance->GetLearnedLesson()->lessons, testing::ElementsAre(1));
    EXPECT_EQ(server.Requests("/api/download-zip").size(), 1);
}

} // namespace
