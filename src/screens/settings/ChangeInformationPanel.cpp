/*
 * Shows the class's stored grade, size and name next to the fields for new ones, checks what was
 * typed and posts it to the server. Enabling the form fills in the old values from the user
 * record. Submit stops at the first bad field and otherwise starts the request as a routine. The
 * user record and the local database change only after the server reports success, and the teacher
 * is then sent back to sign in.
 */
#include "screens/settings/ChangeInformationPanel.h"

#include "core/StringUtil.h"
#include "data/Repositories.h"
#include "net/HttpUtil.h"
#include "services/AppManager.h"
#include "services/StudyManager.h"
#include "services/ToastManager.h"

#include <QJsonDocument>

namespace {

constexpr int ClassChangeTimeout = 10;

void RefuseClassField(InputField* field, const QString& reason)
{
    ToastManager::Instance->Show(reason);
    field->Select();
}

void LogClassChangeFailure(const HttpResult<>& result)
{
    const QJsonObject whole{{"Error", result.Error}, {"Message", result.Message}, {"Code", result.Code}};
    Log::Error("UpdateTeacherInfo error: " + result.Message);
    Log::Error(QString("Response code: %1").arg(result.Code));
    // Compact JSON keeps the whole result on one log line.
    Log::Error("Full error: " + QString::fromUtf8(QJsonDocument(whole).toJson(QJsonDocument::Compact)));
}

} // namespace

void ChangeInformationPanel::OnCreate()
{
    // May be null, so OnEnable and Submit both test it before use.
    user = AppManager::Instance->GetUser();
}

void ChangeInformationPanel::OnEnable()
{
    if (!user)
        return;
    const GradeRepository& grades = GradeRepository::Instance();
    // A grade id with no stored record leaves the old grade blank and offers all grades in the
    // picker.
    const std::optional<Grade> grade = grades.FindOneById(user->grade_id);
    oldGrade->SetText(grade ? grade->name : QString());
    oldNumber->SetText(QString::number(user->quantity_student));
    oldClassName->SetText(user->class_name);

    // A teacher stays within the school level.
    gradePicker->SetOptions(UISelect::OptionsOf(
        grade ? grades.FindAll(Where(&Grade::id_school_levels) == grade->id_school_levels) : grades.FindAll()));
    // Starting on the current grade means that a teacher who changes only the size or name sends
    // the old grade id again.
    gradePicker->SetValue(user->grade_id);
}

void ChangeInformationPanel::QuickClose()
{
    SetActive(false);
    // The opening animation scales up to 1, so the form goes back to zero here to grow from
    // nothing next time.
    SetLocalScale(0);
}

void ChangeInformationPanel::Submit()
{
    const QString number = StringUtil::SmartTrim(newNumber->Text());
    const QString className = StringUtil::SmartTrim(newClassName->Text());
    bool isInteger = false;
    // "35" gives 35, while "12a", "3.5" or a number too large for an int gives 0 and leaves
    // isInteger false.
    const int students = number.toInt(&isInteger);

    // Empty fields are tested first, because an empty number also fails the conversion and would
    // get the wrong message. A size of 0 is accepted.
    if (number.isEmpty()) {
        RefuseClassField(newNumber, "Bạn chưa nhập sĩ số lớp");
    } else if (className.isEmpty()) {
        RefuseClassField(newClassName, "Bạn chưa nhập tên lớp");
    } else if (!isInteger || students < 0) {
        RefuseClassField(newNumber, "Sĩ số lớp không hợp lệ");
    } else if (user) {
        // The server makes the change even if the form is closed meanwhile, so its answer must still be heard.
        WhileAlive().StartRoutine(ChangeInformation({user->email, gradePicker->GetValue<int>(), students, className}));
    }
}

// Takes the data by value, because the routine goes on after Submit has returned and a reference
// to its temporary would dangle.
Routine ChangeInformationPanel::ChangeInformation(::ChangeInformation data)
{
    const HttpUtil::SendRequestOptions options{
        .Method = HttpUtil::HttpMethod::POST, .Data = data, .Timeout = ClassChangeTimeout};
    HttpUtil::RequestWaiter<HttpResponse<UserLoad>> request("/updateTeacherInfo", options);
    co_await request;

    if (request.Result.Error || !request.ResponseData()) {
        LogClassChangeFailure(request.Result);
        ToastManager::Instance->Show("Xảy ra lỗi khi đổi thông tin, vui lòng kiểm tra kết nối.");
    } else if (!request.Succeeded()) {
        ToastManager::Instance->Show(request.ResponseData()->message);
    } else {
        // The new values come from what was sent, not from the answer, and go into the record
        // before the write, which takes the whole record.
        user->class_name = data.class_name;
        user->grade_id = data.grade_id;
        user->quantity_student = data.quantity_student;
        // The next sign-in stores the server's record anyway, so a failed write must not keep the teacher here.
        Guarded([this] { ZORUserRepository::Instance().Update(*user); });
        ReturnToSignIn();
    }
}

void ReturnToSignIn()
{
    StudyManager::Instance->Release();
    Scenes::Load("SignInScene");
}
