/*
 * Drives the settings in both places where they appear, as a tab of the home scene and as a
 * pop-up, and checks what they change in the stores, the database, the files and on the server.
 * The fixture signs a teacher in before each test, and helpers open the panel, fill the class form
 * and send it. Sending passes through a confirmation and then a request, which the local server
 * can hold back or break. A class change that succeeds ends at the sign-in scene, so that scene is
 * the sign of success.
 */
#include "screens/settings/SettingPanel.h"

#include "core/AppConstants.h"
#include "data/Repositories.h"
#include "platform/Scenes.h"
#include "platform/Stage.h"
#include "platform/Stores.h"
#include "services/AppManager.h"
#include "services/AudioManager.h"
#include "services/StudyManager.h"
#include "support/RequestFaults.h"
#include "support/System.h"

namespace {

class SettingPanelTest : public AppTest
{
protected:
    static constexpr auto Cleared = "Xóa những bài học đã tải thành công.";
    static constexpr auto ChangePath = "/api/updateTeacherInfo";

    SettingPanelTest() { SignInAs(Demo::Teacher); }

    void OpenSettings()
    {
        LoadScene("HomeScene");
        Tap("Cài đặt");
    }

    // The pop-up is made hidden and then activated, so it opens the same way as when the app shows
    // it. Each call makes a new one.
    SceneObject* OpenPopup()
    {
        auto* popup
            = Show("import Zor.Screens; SettingPopupLayout { visible: false; onCloseRequested: SetActive(false) }");
        popup->SetActive(true);
        Advance(0.5s);
        return popup;
    }

    static void Choose(const QString& picker, const QString& entry)
    {
        Tap(picker);
        Advance(0.3s);
        Tap(entry);
        Advance(0.3s);
    }

    static void OpenForm()
    {
        Tap("changeInformationBtn");
        Advance(0.3s);
    }

    static void FillForm(const QString& number, const QString& className)
    {
        for (const auto& [field, text] : {std::pair("newNumber", number), std::pair("newClassName", className)}) {
            // Empties the field first, since typing adds to the text that is there.
            Find<InputField>(field)->SetText("");
            Tap(field);
            Type(text);
        }
    }

    static void SendForm(const QString& answer = "Có")
    {
        // The same name as in OpenForm, but with the form open the tap asks for confirmation. The
        // form therefore has to be open already.
        Tap("changeInformationBtn");
        Advance(0.3s);
        EXPECT_TRUE(IsShown("Bạn có chắc chắn muốn thay đổi thông tin không?"));
        Tap(answer);
    }

    // Reads the record in the database and not the user in memory. It throws if the teacher is
    // missing.
    static ZORUser StoredTeacher() { return ZORUserRepository::Instance().FindOneByEmail(Demo::Teacher.Email).value(); }
    // Gives -1 as long as no ratio has been stored.
    static int StoredRatio() { return SaveStore().Load(AppConstants::KeySceenScaleResolution, -1); }

    // The text made from the app's own settings, shown when the server's text cannot be had.
    QString BuiltInContact() const
    {
        return "Đơn vị phát hành: " + settings.Publisher + "\nWebsite: " + settings.WebsiteUrl
            + "\nMọi ý kiến đóng góp xin gửi email: " + settings.ContactEmail + "\nHotline: " + settings.Hotline + "\n";
    }
};

TEST_F(SettingPanelTest, SoundAndRatioApplyAtOnceAndSurviveARestart)
{
    OpenSettings();
    // A click in the middle of the slider sets the volume to a half.
    Click(CentreOf(FindItem("bgSoundSlider")));
    Tap("Bật tiếng chạm và hiệu ứng");
    Choose("resolutionDropDown", "16:9");
    // The stored number is the option's value and not the ratio: 1 for 4:3, 2 for 3:2, 3 for 16:10
    // and 4 for 16:9.
    EXPECT_EQ(StoredRatio(), 4);
    Choose("resolutionDropDown", "16:10");
    EXPECT_EQ(StoredRatio(), 3);
    // The canvas is 1000 units high here, so 16:10 makes it 1600 wide.
    EXPECT_NEAR(Stage::Instance().CanvasSize().width(), 1600, 1);
    EXPECT_NEAR(AudioManager::Instance->GetBackgroundVolume(), 0.5, 0.01);
    EXPECT_FALSE(AudioManager::Instance->IsActionEnabled());

    RestartApp();
    // The restart does not open the database again, and nobody is signed in. The settings must
    // come back without a user.
    OpenDatabase();
    OpenSettings();
    EXPECT_NEAR(Find<Slider>("bgSoundSlider")->Value(), 0.5, 0.01);
    EXPECT_FALSE(Find<UICheckBox>("soundActionCheckBox")->IsChecked);
    EXPECT_EQ(Find<UISelect>("resolutionDropDown")->GetValue<int>(), 3);
    Tap("Tủ sách");
    EXPECT_TRUE(IsShown("searchInput"));
}

TEST_F(SettingPanelTest, ThePopUpTakesEveryPickAndHoldsBackWhatIsBehindIt)
{
    // Fills the window behind the pop-up and changes its text if a click gets through.
    auto* behind = Show<Button>("Button { anchors.fill: parent; onClicked: text = 'reached' }");
    SceneObject* popup = OpenPopup();
    Screenshot("settings-popup");
    // Opening the pop-up alone stores nothing.
    EXPECT_EQ(StoredRatio(), -1);
    Click({5, 5});
    EXPECT_EQ(behind->Text(), "");
    Choose("resolutionDropDown", "4:3");
    EXPECT_EQ(StoredRatio(), 1);
    Tap("Đóng");
    EXPECT_FALSE(popup->IsActive());

    popup = OpenPopup();
    // Still the one entry from the pick of 4:3. The new pop-up shows the stored ratio without
    // applying it again.
    EXPECT_EQ(Logged("Updated screen scale resolution"), 1);
    Choose("resolutionDropDown", "3:2");
    EXPECT_EQ(StoredRatio(), 2);
    Press(Qt::Key_Escape);
    EXPECT_FALSE(popup->IsActive());
}

TEST_F(SettingPanelTest, ShowsTheServersContactTextOnlyOnline)
{
    server.Hold("/api/contact");
    OpenSettings();
    // The panel is closed while its request is under way. The answer must still be there when it
    // opens again.
    Tap("Đóng");
    server.Release("/api/contact");
    Tap("Cài đặt");
    EXPECT_TRUE(PlayUntil([] { return TextOf("textInfo").contains("Hỗ trợ giáo viên"); }));
    Screenshot("settings");

    AppManager::Instance->SetConnectionInternet(false);
    OpenSettings();
    Advance(1s);
    EXPECT_EQ(TextOf("textInfo"), BuiltInContact());
    // One request in all: neither opening the panel again nor the visit offline sent another.
    EXPECT_EQ(server.Requests("/api/contact").size(), 1);
}

TEST_F(SettingPanelTest, SigningOutForgetsTheLoginAndKeepsTheDownloads)
{
    Preferences().Save(AppConstants::KeySaveLogin, 1);
    Preferences().Save(AppConstants::KeySaveLoginEmail, Demo::Teacher.Email);
    credentials.Write(AppConstants::KeySaveLoginPwd, Demo::Teacher.Password);
    WriteFile(Lesson{.id = 1}.ZipPath(), "zip");
    OpenSettings();

    Tap("Đăng xuất");
    EXPECT_TRUE(IsShown("Bạn chắc chắn muốn đăng xuất khỏi ứng dụng?"));
    Tap("Không");
    // The first answer was no, so the saved password is still there.
    EXPECT_FALSE(credentials.entries.isEmpty());
    Tap("Đăng xuất");
    Tap("Có");
    EXPECT_EQ(Scenes::CurrentName(), "SignInScene");
    EXPECT_EQ(Preferences().Load(AppConstants::KeySaveLogin, -1), 0);
    EXPECT_EQ(Preferences().Load(AppConstants::KeySaveLoginEmail, "?"), "");
    EXPECT_TRUE(credentials.entries.isEmpty());
    // Signing out ends the login only. Downloaded lessons stay on the disk.
    EXPECT_TRUE(QFile::exists(Lesson{.id = 1}.ZipPath()));
}

TEST_F(SettingPanelTest, ClearingDataLocksTheLessonsOfflineAndKeepsThePacks)
{
    const QString track = AppConstants::ExtracAudioDir() + "a.ogg";
    WriteFile(track, "ogg");
    WriteFile(Lesson{.id = 1}.ZipPath(), "zip");
    SaveStore().Save(AppConstants::S3AssetAudioVersion, "1");
    SaveStore().Save(AppConstants::S3AssetBackgroundVersion, "1");
    AppManager::Instance->SetConnectionInternet(false);
    LoadScene("HomeScene");
    // Offline, a lesson is ready only because its zip file exists, so this label has to vanish
    // once the data is cleared.
    EXPECT_TRUE(IsShown("Sẵn sàng"));
    Screenshot("home-offline");

    Tap("Cài đặt");
    Tap("Xóa bài học đã tải");
    EXPECT_TRUE(IsShown(Cleared));
    Tap("buttonLabel");
    Tap("Tủ sách");
    EXPECT_FALSE(IsShown("Sẵn sàng"));
    // Both version marks are removed, but the unpacked audio stays.
    EXPECT_FALSE(SaveStore().KeyExists(AppConstants::S3AssetAudioVersion));
    EXPECT_FALSE(SaveStore().KeyExists(AppConstants::S3AssetBackgroundVersion));
    EXPECT_TRUE(QFile::exists(track));
}

TEST_F(SettingPanelTest, ClearingDataSparesTheLessonBeingPlayed)
{
    const Lesson playing{.id = 1}, other{.id = 12};
    // A lesson with an empty list of parts is enough to start playing.
    WriteZip(playing.ZipPath(), {{"config.json", R"({"parts":[]})"}});
    StudyManager::Instance->SetLesson(playing);
    StudyManager::Instance->StartLesson();
    ASSERT_TRUE(PlayUntil([] { return StudyManager::Instance->LessonPlay() != nullptr; }));
    // A second lesson that is unpacked but not playing, to show that only the running one is
    // spared.
    WriteFile(other.ExtractPath() + "/config.json", "{}");

    OpenPopup();
    Tap("Xóa bài học đã tải");
    EXPECT_TRUE(IsShown(Cleared));
    EXPECT_TRUE(QFile::exists(playing.ExtractPath() + "/config.json"));
    EXPECT_FALSE(QFile::exists(other.ExtractPath()));
    // The running lesson needs only its unpacked files, so its zip file is deleted with the rest.
    EXPECT_FALSE(QFile::exists(playing.ZipPath()));

    Tap("buttonLabel");
    Tap("Đăng xuất");
    Tap("Có");
    EXPECT_FALSE(StudyManager::Instance->LessonPlay());
}

TEST_F(SettingPanelTest, ClearingDataSaysWhenSomethingStays)
{
    OpenSettings();
    for (const QString& folder : {AppConstants::ZipDir(), AppConstants::ExtractDir()}) {
        WriteFile(folder + "stuck", "x");
        // Files in a read-only folder cannot be deleted. The guard lasts until the end of the
        // pass, so the attempt happens while the folder is locked.
        const ReadOnlyFolder readOnly(folder);
        Tap("Xóa bài học đã tải");
        EXPECT_TRUE(IsShown("Không thể xóa hết những bài học đã tải."));
        EXPECT_FALSE(IsShown(Cleared));
        Tap("buttonLabel");
    }
}

TEST_F(SettingPanelTest, OnlyARoleNamedTeacherMayChangeTheClass)
{
    // Case is ignored but the whole name has to match, so one more letter is enough to refuse.
    for (const auto& [name, allowed] : {std::pair("TEAcher", true), std::pair("Teachers", false)}) {
        RoleRepository::Instance().Update(Role{.id = 2, .name = name});
        SignInAs(Demo::Teacher);
        OpenSettings();
        OpenForm();
        EXPECT_EQ(IsShown("changeInforPanel"), allowed) << name;
    }
}

TEST_F(SettingPanelTest, ChangesTheClassAndAsksForANewSignIn)
{
    OpenSettings();
    OpenForm();
    // Three fields in a row: "Lớp 1", then 32 pupils, then class "1A".
    EXPECT_EQ(TextOf("oldGrade") + TextOf("oldNumber") + TextOf("oldClassName"), "Lớp 1321A");
    EXPECT_EQ(Find<UISelect>("gradePicker")->Options().size(), 5);
    // The last entry hangs below the form.
    Choose("gradePicker", "Lớp 5");
    // The spaces test the clean-up: the number is sent as 41, and the name loses its outer spaces
    // and keeps one between words.
    FillForm(" 41 ", " 5  Hoa Phượng ");
    Screenshot("settings-class");

    // Closing the form while the server works must not lose its answer.
    server.Hold(ChangePath);
    SendForm();
    // A click beside the form closes it while the request is still held.
    Click({5, 400});
    EXPECT_FALSE(IsShown("changeInforPanel"));
    ASSERT_TRUE(PlayUntil([&] { return !server.Requests(ChangePath).isEmpty(); }));
    server.Release(ChangePath);
    ASSERT_TRUE(PlayUntil([] { return Scenes::CurrentName() == "SignInScene"; }));

    const QJsonObject sent{
        {"email", Demo::Teacher.Email}, {"grade_id", 22}, {"quantity_student", 41}, {"class_name", "5 Hoa Phượng"}};
    EXPECT_EQ(server.Requests(ChangePath).front().Json(), sent);
    // The same values must reach the local database as well, with 22 being the id of the picked
    // grade.
    const ZORUser stored = StoredTeacher();
    EXPECT_EQ(std::tuple(stored.grade_id, stored.quantity_student, stored.class_name),
        std::tuple(22, 41, QString("5 Hoa Phượng")));
}

TEST_F(SettingPanelTest, TheFormRefusesWhatCannotBeSent)
{
    // A grade that does not exist. The old grade stays blank, and the picker offers all grades
    // instead of those of one school level.
    AppManager::Instance->GetUser()->grade_id = 999;
    OpenSettings();
    OpenForm();
    EXPECT_EQ(TextOf("oldGrade"), "");
    EXPECT_EQ(Find<UISelect>("gradePicker")->Options().size(), GradeRepository::Instance().FindAll().size());

    // Number, class name, expected message and the field that gets the focus. The number is
    // checked first, so two empty fields complain about the number. The last number is larger than
    // a 32-bit int can hold.
    const std::array<QString, 4> cases[] = {
        {"", "", "Bạn chưa nhập sĩ số lớp", "newNumber"},
        {"30", "  ", "Bạn chưa nhập tên lớp", "newClassName"},
        {"99999999999", "1A", "Sĩ số lớp không hợp lệ", "newNumber"},
    };
    for (const auto& [number, className, toast, field] : cases) {
        FillForm(number, className);
        SendForm();
        EXPECT_TRUE(IsShown(toast)) << toast.toStdString();
        EXPECT_TRUE(Find<InputField>(field)->IsSelected()) << toast.toStdString();
        // Lets the message disappear, so the next one cannot be mistaken for it.
        Advance(4s);
    }

    FillForm("30", "1A");
    SendForm("Không");
    Advance(1s);
    // Answering no keeps the form open and sends nothing.
    EXPECT_TRUE(IsShown("changeInforPanel"));
    EXPECT_TRUE(server.Requests(ChangePath).isEmpty());
    Click({5, 400});
    EXPECT_FALSE(IsShown("changeInforPanel"));

    AppManager::Instance->GetUser()->grade_id = 32;
    OpenForm();
    EXPECT_EQ(Find<UISelect>("gradePicker")->GetValue<int>(), 32);
    Screenshot("settings-class-preschool");
}

using SettingFaultTest = WithRequestFault<SettingPanelTest>;
// Runs the test below once for each kind of request fault and names each run after its fault.
INSTANTIATE_TEST_SUITE_P(, SettingFaultTest, EveryRequestFault(), testing::PrintToStringParamName());

TEST_P(SettingFaultTest, TheContactTextStaysAndAClassChangeLosesNothing)
{
    Break("/contact");
    Break("/updateTeacherInfo");
    OpenSettings();
    OpenForm();
    FillForm("41", "1B");
    SendForm();

    // An answer with a code other than zero is a refusal by the server, whose own message is shown
    // and nothing is logged. Any other fault shows the general message and logs the three lines
    // once each.
    const bool refusedByServer = GetParam() == RequestFault::CodeNotZero;
    const QString toast = refusedByServer ? FaultMessage : "Xảy ra lỗi khi đổi thông tin, vui lòng kiểm tra kết nối.";
    ASSERT_TRUE(PlayThroughFaultUntil([&] { return IsShown(toast); }));
    for (const char* line : {"UpdateTeacherInfo error: ", "Response code: ", "Full error: {"})
        EXPECT_EQ(Logged(line), refusedByServer ? 0 : 1) << line;
    EXPECT_EQ(TextOf("textInfo"), BuiltInContact());
    // The database keeps the old class until the server has accepted the new one.
    EXPECT_EQ(StoredTeacher().class_name, "1A");

    Repair();
    Advance(4s);
    // The form is not filled again, so success here shows that it kept what was typed before the
    // fault.
    SendForm();
    ASSERT_TRUE(PlayUntil([] { return Scenes::CurrentName() == "SignInScene"; }));
    EXPECT_EQ(StoredTeacher().class_name, "1B");
}

} // namespace
