/*
 * Fills in the sign-up form as a teacher would and checks its toasts, its pickers, the
 * confirmation dialog and the JSON that reaches the server. The fixture loads the sign-in scene
 * and opens the panel from there. Submitting the form sends nothing yet: it opens a dialog that
 * sums up the entries, and the button in that dialog sends the request. The ward decides which
 * schools are offered, so tests enter it before they pick a school.
 */
#include "data/Repositories.h"
#include "platform/Scenes.h"
#include "screens/signin/SignUpPanel.h"
#include "services/AppManager.h"
#include "services/ToastManager.h"
#include "support/RequestFaults.h"
#include "ui/controls/Label.h"

namespace {

class SignUpTest : public AppTest
{
protected:
    SignUpTest()
    {
        SyncReferenceData();
        server.Answer("/api/notify", 200, R"({"code":0})");
        LoadScene("SignInScene");
        Tap("Đăng ký");
    }

    // Reads the newest toast, and gives an empty string when there is none or it has already been
    // hidden. Comparing with "" therefore means that no toast is showing.
    static QString Toast()
    {
        const auto labels = FindAllIn<Label>(ToastManager::Instance);
        return labels.isEmpty() || !labels.last()->isVisible() ? QString() : labels.last()->Text();
    }

    // Clears the field with keys before typing, so it works on fields that already hold text.
    // Tapping also takes the focus from the previous field, which is what sets off that field's
    // warning.
    static void Enter(const QString& field, const QString& text)
    {
        Tap(field);
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_Backspace);
        Type(text);
    }
    static void EnterWard(const QString& text)
    {
        Enter("wardAutocomplete", text);
        // The panel reacts to a typed ward after a short delay; suggestions and schools read
        // sooner would still be the old ones.
        Advance(0.3s);
    }
    static void Pick(const QString& picker, const QString& option)
    {
        Tap(picker);
        Grab();
        Tap(option);
    }
    static QStringList Suggestions() { return Find<UIAutocomplete>()->dropdown->Labels(); }
    static qsizetype OptionCount(const QString& picker) { return Find<UISelect>(picker)->Options().size(); }

    // Escape closes the suggestions, so they do not cover the form. From the class name on, Tab
    // leads through number of students, name, email, phone, password and its repetition, so the
    // texts must stay in that order. The extra spaces in the name are there to be tidied up.
    static void FillIn()
    {
        EnterWard("phuong ba dinh");
        Press(Qt::Key_Escape);
        Enter("classNameInput", "1A");
        for (const char* text : {"32", " Tôn Nữ  Hoàng Phương Nguyệt Quế ", "nguyetque@zor.example", "0912345678",
                 "hoasen123", "hoasen123"}) {
            Press(Qt::Key_Tab);
            Type(text);
        }
    }
    static bool IsHome() { return Scenes::CurrentName() == "HomeScene"; }
    // Before any request has come in, value(0) gives a default entry instead of failing, so the
    // object is empty. That lets a test wait until it no longer is.
    QJsonObject Sent() const { return server.Requests("/api/register").value(0).Json(); }
};

using SignUpFaultTest = WithRequestFault<SignUpTest>;

} // namespace

TEST_F(SignUpTest, ANewTeacherSignsUpThroughTheForm)
{
    const QString school = "Trường Tiểu học Thực hành Sư phạm Chất lượng cao Nguyễn Thị Minh Khai (cơ sở 2)";
    Screenshot("sign-up-empty");
    FillIn();
    Pick("schoolPicker", school);
    Pick("gradePicker", "Lớp 2");
    // Closing the form must not lose the entries: it is opened again and submitted without filling
    // anything in, and the summary still has to show them.
    Tap("Đóng biểu mẫu");
    EXPECT_TRUE(Find<InputField>("inputEmail")->IsSelected());
    Tap("Đăng ký");
    EXPECT_EQ(Toast(), "");
    Screenshot("sign-up");

    Tap("Đăng ký");
    Advance(1s);
    // Going back from the dialog and submitting again must give the same summary.
    Tap("Quay lại");
    Tap("Đăng ký");
    Advance(1s);
    Screenshot("sign-up-confirmation");
    const QMap<QString, QString> summary{{"teacherNameLabel", "Tôn Nữ Hoàng Phương Nguyệt Quế"},
        {"emailLabel", "nguyetque@zor.example"}, {"telLabel", "0912345678"}, {"classNameLabel", "1A"},
        {"gradeLabel", "Lớp 2"}, {"studentNumLabel", "32"}, {"roleLabel", "Teacher"}, {"schoolLabel", school},
        {"addressLabel", "Phường Ba Đình - Thành phố Hà Nội"}};
    for (const QString& label : summary.keys())
        EXPECT_EQ(TextOf(label), summary[label]);

    Tap("Gửi đăng ký");
    ASSERT_TRUE(PlayUntil(IsHome));
    // Compares the whole object, so a missing or an additional key fails too. The name has lost
    // its outer and doubled spaces, and the number of students is sent as a number while the phone
    // stays text, which keeps its leading 0.
    EXPECT_EQ(Sent(),
        QJsonObject({{"name", "Tôn Nữ Hoàng Phương Nguyệt Quế"}, {"email", "nguyetque@zor.example"},
            {"password", "hoasen123"}, {"re_password", "hoasen123"}, {"tel", "0912345678"}, {"role_id", 2},
            {"quantity_student", 32}, {"grade_id", 19}, {"school_id", 5}, {"school_levels_id", 0}, {"district_id", 1},
            {"province_id", 1}, {"area_id", 1}, {"class_name", "1A"}}));
    EXPECT_EQ(AppManager::Instance->GetUser()->email, "nguyetque@zor.example");
    EXPECT_TRUE(ZORUserRepository::Instance().FindOneByEmail("nguyetque@zor.example"));
    // A new account goes straight home without the lessons request that a login makes.
    EXPECT_TRUE(server.Requests("/api/lessons").isEmpty());
}

TEST_F(SignUpTest, SendsFallbacksForWhatCannotBeChosen)
{
    // With these tables empty, nothing can be chosen: the summary leaves the three labels blank,
    // and the request falls back to role 2, grade 1 and school 1.
    RoleRepository::Instance().Delete();
    GradeRepository::Instance().Delete();
    SchoolRepository::Instance().Delete();
    FillIn();
    Enter("studentNumInput", "2500");
    Tap("Đăng ký");
    Advance(1s);
    EXPECT_EQ(TextOf("schoolLabel") + TextOf("gradeLabel") + TextOf("roleLabel"), "");
    // Large numbers are shown with a dot between thousands. 2500 is above the 100 that the field's
    // own warning allows, yet the dialog opens: that warning does not block submitting.
    EXPECT_EQ(TextOf("studentNumLabel"), "2.500");
    Tap("Gửi đăng ký");
    ASSERT_TRUE(PlayUntil([&] { return !Sent().isEmpty(); }));
    EXPECT_EQ(
        QList({Sent()["role_id"].toInt(), Sent()["grade_id"].toInt(), Sent()["school_id"].toInt()}), QList({2, 1, 1}));
}

TEST_F(SignUpTest, TheWardIsSearchedLiterallyAndDecidesTheSchools)
{
    Tap("wardAutocomplete");
    // With nothing typed, the list offers every ward of province 1.
    EXPECT_EQ(Suggestions().size(), DistrictRepository::Instance().FindAll(Where(&District::province_id) == 1).size());
    Screenshot("sign-up-wards");
    // Characters with a meaning in SQL patterns or strings are searched as plain text. If "%"
    // worked as a wildcard, it would match every ward instead of none.
    for (const char* text : {"%", "_", "' OR '1'='1", "\""}) {
        EnterWard(text);
        EXPECT_THAT(Suggestions(), testing::IsEmpty()) << text;
    }
    // Case, accents and doubled spaces do not matter to the search. This is just part of the name,
    // so no ward counts as chosen and no school is offered until the suggestion is tapped.
    EnterWard("BA  đinh");
    EXPECT_EQ(Suggestions(), QStringList{"Phường Ba Đình"});
    EXPECT_EQ(OptionCount("schoolPicker"), 0);
    Grab();
    Tap("Phường Ba Đình");
    EXPECT_EQ(TextOf("schoolPicker"), "Trường Tiểu học Kim Đồng");
    Pick("schoolLevelPicker", "Mầm non");
    EXPECT_EQ(TextOf("schoolPicker"), "Trường Mầm non Hoa Sen");
    EXPECT_EQ(OptionCount("gradePicker"), 3);

    // One letter short of the full name: editing the text undoes the choice, so submitting asks
    // for the ward again.
    EnterWard("Phường Ba Đìn");
    Tap("Đăng ký");
    EXPECT_EQ(Toast(), "Chưa nhập Xã, Phường!");
}

TEST_F(SignUpTest, AnotherProvinceClearsTheWardButNeverSwallowsTyping)
{
    Pick("provincePicker", "Thành phố Huế");
    Pick("provincePicker", "Thành phố Hà Nội");
    Advance(1s);
    EnterWard("phuong ba dinh");
    // The full name, typed without accents, counts as a choice without tapping a suggestion.
    EXPECT_EQ(OptionCount("schoolPicker"), 3);

    Pick("provincePicker", "Thành phố Huế");
    EXPECT_EQ(Find<UIAutocomplete>()->SelectedText(), "");
    EXPECT_EQ(OptionCount("schoolPicker"), 0);
    Advance(1s);
    // Clearing the ward changes its text as typing does, but it must not open the suggestions.
    EXPECT_FALSE(Find<UIAutocomplete>()->IsExpanded());

    // Typed before the panel's own change has been reported.
    EnterWard("x");
    Pick("provincePicker", "Thành phố Hà Nội");
    EnterWard("phuong ba dinh");
    // Three schools mean that the ward typed right after the change of province is still there.
    // Had the late clearing reached the new text, there would be none.
    EXPECT_EQ(OptionCount("schoolPicker"), 3);
}

TEST_F(SignUpTest, WarnsWhenAFieldIsLeft)
{
    // Field, text and toast expected on leaving it. " Lê  An " is tidied to "Lê An", which has 5
    // characters, while "Lê Anh" has 6 with its space. The order matters for the passwords: the
    // repetition is compared with "123456 " from the row before, and "123456" matches because the
    // trailing space is dropped. A blank email is let pass here, a blank number of students is
    // not.
    const std::vector<std::array<QString, 3>> cases{
        {"teacherNameInput", " Lê  An ", "Tên phải có ít nhất 6 chữ cái."},
        {"teacherNameInput", "Lê Anh", ""},
        {"emailInput", "co@", "Định dạng email không hợp lệ."},
        {"emailInput", " ", ""},
        {"passwordInput", "12345", "Mật khẩu phải có ít nhất 6 chữ cái."},
        {"passwordInput", "123456 ", ""},
        {"rePasswordInput", "12345", "Nhập lại mật khẩu phải có ít nhất 6 chữ cái."},
        {"rePasswordInput", "1234567", "Nhập lại mật khẩu không chính xác."},
        {"rePasswordInput", "123456", ""},
        {"telInput", "091234567", "Số điện thoại có 10 hoặc 11 chữ số."},
        {"telInput", "8412345678", "Số điện thoại bắt đầu bằng số 0."},
        {"telInput", "09123 45678", "Định dạng số điện thoại không hợp lệ."},
        {"telInput", "09123456789", ""},
        {"studentNumInput", " ", "Số lượng học sinh không được để trống."},
        {"studentNumInput", "3.5", "Số lượng học sinh phải là số nguyên."},
        {"studentNumInput", "0", "Nhập lại số lượng học sinh (từ 1 đến 100)."},
        {"studentNumInput", "101", "Nhập lại số lượng học sinh (từ 1 đến 100)."},
        {"studentNumInput", "100", ""},
    };
    for (const auto& [field, text, toast] : cases) {
        Enter(field, text);
        Tap("classNameInput");
        EXPECT_EQ(Toast(), toast) << text.toStdString();
        // Waits until the toast is gone, so that a following case that expects none does not see
        // the last one.
        Advance(3.1s);
    }
    // Escape closes the panel without a warning about the malformed email, although the field
    // loses its focus.
    Tap("emailInput");
    Type("@");
    Press(Qt::Key_Escape);
    EXPECT_FALSE(IsShown("signUpPanel"));
    EXPECT_EQ(Toast(), "");
}

TEST_F(SignUpTest, AsksForTheFirstThingThatIsMissing)
{
    // Takes the focus away from the ward, so that finding it there after the refusal shows that
    // submitting moved it.
    Tap("teacherNameInput");
    Tap("Đăng ký");
    EXPECT_EQ(Toast(), "Chưa nhập Xã, Phường!");
    EXPECT_TRUE(Find<UIAutocomplete>()->inputField->IsSelected());
    EnterWard("phuong ba dinh");
    // Each row names the toast expected first and then the entry that settles it, so the next
    // attempt gets one step further. Submitting accepts "A" as a name and 250 students, although
    // leaving those fields would warn. The repetition "A" against the password "a" shows that case
    // counts.
    const std::vector<std::array<QString, 3>> steps{
        {"Chưa nhập tên!", "teacherNameInput", "A"},
        {"Chưa nhập email!", "emailInput", "a"},
        {"Chưa nhập số điện thoại!", "telInput", "1"},
        {"Chưa nhập mật khẩu!", "passwordInput", "a"},
        {"Chưa nhập xác nhận mật khẩu!", "rePasswordInput", "A"},
        {"Nhập lại mật khẩu không chính xác!", "rePasswordInput", "a"},
        {"Chưa nhập số lượng học sinh!", "studentNumInput", "x"},
        {"Số lượng học sinh phải là số nguyên!", "studentNumInput", "250"},
        {"Chưa nhập tên lớp!", "classNameInput", "1A"},
    };
    for (const auto& [toast, field, text] : steps) {
        Tap("Đăng ký");
        EXPECT_EQ(Toast(), toast);
        EXPECT_FALSE(IsShown("signUpDialog"));
        Enter(field, text);
    }
    Tap("Đăng ký");
    EXPECT_TRUE(IsShown("signUpDialog"));
}

TEST_P(SignUpFaultTest, ToastsAndLeavesTheDialogOpenForAnotherTry)
{
    FillIn();
    Tap("Đăng ký");
    Advance(1s);
    Break("/register");
    Tap("Gửi đăng ký");
    ASSERT_TRUE(PlayThroughFaultUntil([] { return !Toast().isEmpty(); }));
    // The server's own error text is shown when it answers with a code other than 0; the other
    // faults get the general message.
    EXPECT_EQ(Toast(),
        GetParam() == RequestFault::CodeNotZero ? FaultError
                                                : "Xảy ra lỗi khi gửi đăng ký, vui lòng kiểm tra kết nối.");
    EXPECT_FALSE(AppManager::Instance->GetUser());

    Repair();
    // A request that was only held has made its account by now.
    server.Answer("/api/register", 200, R"({"code":0,"data":{"email":"nguyetque@zor.example"}})");
    // Works without filling in the form again, because the failure left the dialog open with its
    // entries.
    Tap("Gửi đăng ký");
    EXPECT_TRUE(PlayUntil(IsHome));
}
INSTANTIATE_TEST_SUITE_P(, SignUpFaultTest, EveryRequestFault(), testing::PrintToStringParamName());
