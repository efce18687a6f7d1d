/*
 * Checks the credits that close a lesson: the card with the names of school, class and teacher,
 * its entrance, the rating form and the ways out to the home scene. The fixture jumps straight to
 * the credits, and ShowAgain hides and shows the panel so that the card is filled anew from the
 * repositories. Leaving records the lesson as learned, which Learned reads back.
 */
#include "core/AppConstants.h"
#include "data/Repositories.h"
#include "lesson/credits/CreditComponent.h"
#include "lesson/credits/CreditPanel.h"
#include "platform/Scenes.h"
#include "services/AppManager.h"
#include "services/StudyManager.h"
#include "support/LessonTest.h"

namespace {

class CreditsTest : public LessonTest
{
protected:
    void ShowCredits()
    {
        OpenLesson();
        SkipToContents();
        Scene().PlayCredit();
        Advance(1s);
    }
    static void ShowAgain()
    {
        Scene().creditPanel->SetActive(false);
        Scene().creditPanel->SetActive(true);
        Advance(1s);
    }
    static int FilledStars()
    {
        return int(std::ranges::count_if(
            Find<CreditComponent>()->stars, [](const RatingStar* star) { return star->filledStar->isVisible(); }));
    }
    // Callers look for the toast right after this, so it relies on the button staying disabled
    // until the reply has been dealt with.
    static void Send()
    {
        Tap("sendButton");
        ASSERT_TRUE(WaitUntil([] { return FindItem("sendButton")->isEnabled(); }));
    }
    static std::vector<int> Learned() { return AppManager::Instance->GetLearnedLesson()->lessons; }
};

TEST_F(CreditsTest, TheCardNamesTheClassAndPutsADashForWhatIsUnknown)
{
    const auto names = [] {
        QStringList texts;
        for (const char* field : {"departmentEducation", "divisionEducation", "centerName1", "grade", "className",
                 "teacherName", "completesLessons"})
            texts << TextOf(field);
        return texts.join('|');
    };
    // Two learned lessons give "2 bài học"; the lesson on show, 900, is not yet counted.
    AppManager::Instance->GetLearnedLesson()->lessons = {4, 5};
    ShowCredits();
    Screenshot("credits");
    EXPECT_EQ(names(), "Thành phố Hà Nội|Phường Ba Đình|Trường Tiểu học Kim Đồng|Lớp 1|1A|Nguyễn Thị Thu Hà|2 bài học");

    // Both the city and the ward come by way of the district, so deleting it puts a dash for each.
    DistrictRepository::Instance().Delete();
    ShowAgain();
    EXPECT_TRUE(names().startsWith("-|-|Trường Tiểu học Kim Đồng|Lớp 1|"));
    SchoolRepository::Instance().Delete();
    GradeRepository::Instance().Delete();
    ShowAgain();
    EXPECT_TRUE(names().startsWith("-|-|-|-|1A|"));
    // After three showings there is still one card: it is used again or replaced, not added to.
    EXPECT_EQ(FindAllIn<CreditComponent>(Root()).size(), 1);
}

TEST_F(CreditsTest, TheCardMakesItsEntranceOnTheGradesPictureWhenThatCanBeRead)
{
    Grade grade = *GradeRepository::Instance().FindOneById(lesson.grade_id);
    grade.credit = "https://example.org/credit.PNG";
    GradeRepository::Instance().Update(grade);
    // The file goes where the app looks for the downloaded picture, so nothing is fetched from the
    // address.
    const QString file = AppConstants::GetAssetFileDir(AppConstants::AssetGradeCredit(grade.id), grade.credit);
    WriteFile(file, "not a picture");
    ShowCredits();
    EXPECT_TRUE(Find<Picture>("backgroundImage")->GetSprite()->Path().endsWith("evening.svg"));

    WriteFile(file, Png(Qt::green));
    // Shows the panel again so that the new file is read. ShowAgain would not do, as its one
    // second would pass over the entrance checked below.
    Scene().creditPanel->SetActive(false);
    Scene().creditPanel->SetActive(true);
    const CreditComponent* card = Find<CreditComponent>();
    EXPECT_EQ(card->opacity(), 0);
    Advance(0.5s);
    EXPECT_NEAR(card->property("_DistortAmount").toDouble(), 0.5, 0.05);
    Screenshot("credits-entrance");
    Advance(0.5s);
    EXPECT_EQ(Grab().pixelColor(1270, 10), QColor(Qt::green));
}

TEST_F(CreditsTest, ARatingNeedsStarsAndWordsAndIsKeptUntilItIsAccepted)
{
    ShowCredits();
    Tap("3 sao");
    EXPECT_EQ(FilledStars(), 3);
    // A second tap on the chosen star takes the rating back to none, so Send asks for stars.
    Tap("3 sao");
    Send();
    EXPECT_TRUE(IsShown("Hãy số sao đánh giá chất lượng bài học."));
    Tap("5 sao");
    Tap("2 sao");
    Tap("commnentInput");
    Type("   ");
    Send();
    EXPECT_TRUE(IsShown("Hãy nhập nội dung phản hồi bài học."));
    EXPECT_TRUE(server.Requests("/api/rating").isEmpty());

    Tap("commnentInput");
    Type("Các em  rất thích");
    const QString failure = "Xảy ra lỗi khi gửi phản hồi, vui lòng kiểm tra kết nối.";
    // Three ways to fail: an HTTP error even though its body says 200, a refusal in the body whose
    // own message is shown, and a reply that is not JSON. After each the stars stay for another
    // try.
    const std::tuple<int, QByteArray, QString> refusals[] = {{500, R"({"status":200})", failure},
        {200, R"({"status":400,"message":"Chưa nhận được"})", "Chưa nhận được"}, {200, "<html>", failure}};
    for (const auto& [status, body, toast] : refusals) {
        server.Answer("/api/rating", status, body);
        Send();
        EXPECT_TRUE(IsShown(toast)) << body.toStdString();
        EXPECT_EQ(FilledStars(), 2);
    }
    Advance(0.3s);
    Screenshot("credits-rating");

    server.ClearOverrides();
    // Holding the reply keeps the first rating under way during the second tap, which must not
    // send another.
    server.Hold("/api/rating");
    Tap("sendButton");
    Tap("sendButton");
    server.Release("/api/rating");
    ASSERT_TRUE(WaitUntil([] { return IsShown("Cảm ơn thầy cô đã gửi phản hồi!"); }));
    // The spaces typed earlier at the start are gone, and the two between "em" and "rất" have
    // become one.
    EXPECT_THAT(server.Ratings(),
        testing::ElementsAre(testing::FieldsAre(900, 2, QString(Demo::Teacher.Email), QString("Các em rất thích"))));
    EXPECT_EQ(FilledStars(), 0);
    EXPECT_EQ(Find<InputField>("commnentInput")->Text(), "");
}

TEST_F(CreditsTest, KeysLeaveAfterThreeSecondsButNotWhileTyping)
{
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Return, Qt::Key_PageDown}) {
        // A new id for each key, 901 to 903, lets the list of learned lessons show that every key
        // left properly.
        ++lesson.id;
        ShowCredits();
        // With the second spent in ShowCredits this makes 2.9 s, just too early for the key to
        // leave.
        Advance(1.9s);
        Press(key);
        Advance(0.1s);
        Tap("commnentInput");
        Type("Hay");
        // The second Right finds the cursor already at the end of the text, and even then it must
        // not leave the lesson.
        for (const Qt::Key typed : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return})
            Press(typed);
        ASSERT_EQ(Scenes::CurrentName(), "LessonScene");

        // A rating that is still under way does not hold the teacher back.
        server.Hold("/api/rating");
        Tap("4 sao");
        Tap("sendButton");
        Press(key);
        EXPECT_EQ(Scenes::CurrentName(), "HomeScene");
        server.Release("/api/rating");
    }
    EXPECT_THAT(Learned(), testing::ElementsAre(901, 902, 903));
    EXPECT_TRUE(WaitUntil([&] { return server.Ratings().size() == 3; }));
}

TEST_F(CreditsTest, WithoutItsTemplateTheLessonEndsAtOnce)
{
    OpenLesson();
    // Nothing can be loaded from this path, so no card appears; the lesson must still be recorded
    // as learned.
    Find<CreditPanel>()->juniorSchoolAssetRef = "layouts/Missing";
    Scene().PlayCredit();
    Settle();
    EXPECT_EQ(Scenes::CurrentName(), "HomeScene");
    EXPECT_THAT(Learned(), testing::ElementsAre(900));
}

} // namespace
