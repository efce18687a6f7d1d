/*
 * Fills the dialog from the sign-up event and, once the teacher confirms, posts the same data to
 * the server. Show keeps a copy in _signUpData for SendRegister, so what goes out is what the
 * labels were filled from. On success the account is stored and made the current user before the
 * home screen loads.
 */
#include "screens/signin/RegisterDialog.h"

#include "data/Repositories.h"
#include "net/HttpUtil.h"
#include "services/AppManager.h"
#include "services/ToastManager.h"

void RegisterDialog::Show(const PreSignUpEvent& event)
{
    const auto nameOf = [](const auto& record) { return record ? record->name : QString(); };
    QStringList address{nameOf(event.District), nameOf(event.Province)};
    // Missing names are dropped so that no separator is left hanging: "A - B" with both, just "B"
    // without a district.
    address.removeIf(StringUtil::IsNullOrEmpty);

    _signUpData = event.SignUpData;
    teacherNameLabel->SetText(_signUpData.name);
    emailLabel->SetText(_signUpData.email);
    telLabel->SetText(_signUpData.tel);
    classNameLabel->SetText(_signUpData.class_name);
    gradeLabel->SetText(nameOf(event.Grade));
    studentNumLabel->SetText(StringUtil::AddDotMoney(_signUpData.quantity_student));
    roleLabel->SetText(nameOf(event.Role));
    schoolLabel->SetText(nameOf(event.School));
    addressLabel->SetText(address.join(" - "));
    SetActive(true);
}

Routine RegisterDialog::SendRegister()
{
    const HttpUtil::SendRequestOptions options{.Method = HttpUtil::HttpMethod::POST, .Data = _signUpData};
    HttpUtil::RequestWaiter<SignUpResponse> request("/register", options);
    co_await request;
    const auto& answer = request.ResponseData();
    const auto signIn
        = [&] { AppManager::Instance->SetUser(ZORUserRepository::Instance().AddUser(answer->data->ToZORUser())); };
    // A refusal by the server shows its own text. signIn reads answer->data, so it may run only
    // after both tests before it, and if it fails the general message appears.
    if (answer && answer->code != 0)
        ToastManager::Instance->Show(answer->error);
    else if (answer && answer->data && Guarded(signIn))
        Scenes::Load("HomeScene");
    else
        ToastManager::Instance->Show("Xảy ra lỗi khi gửi đăng ký, vui lòng kiểm tra kết nối.");
}
