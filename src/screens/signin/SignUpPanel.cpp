/*
 * Fills the form's dependent lists and turns the entries into one sign-up event. The province
 * narrows the wards, and the ward kept in _district narrows the schools together with the school
 * level, so a change higher up reloads or empties what hangs below it. Each text field with a
 * check warns on its own when it is left, without holding anything back. The register click looks
 * for the first omission and, when there is none, gathers the entries and emits preSignUp.
 */
#include "screens/signin/SignUpPanel.h"

#include "core/StringExtensions.h"
#include "data/Repositories.h"
#include "services/ToastManager.h"

namespace {

using StringUtil::SmartTrim;

// Inclusive, and counted after trimming: "abcdef" passes and "abcde" is warned about. The warning
// texts spell the number out, so they must change with it, as must the one for MostStudents.
constexpr int ShortestEntry = 6;
constexpr int MostStudents = 100;
// What is sent for a record that the form had no way to choose.
constexpr int FallbackId = 1;
constexpr int FallbackRoleId = 2;

QString Entered(const InputField* field)
{
    return SmartTrim(field->Text());
}

// Empty text, "12a", "2.5" and numbers beyond the range of int all become none. toInt alone would
// return 0 for them, which could not be told from a typed 0.
std::optional<int> ToInteger(const QString& text)
{
    bool isInteger = false;
    const int number = text.toInt(&isInteger);
    return isInteger ? std::optional(number) : std::nullopt;
}

// None comes back both when nothing is picked, without a query, and when the picked id has no row
// in the table.
template <class Repository>
auto PickedRow(const UISelect* picker)
{
    const auto id = picker->GetValue<std::optional<int>>();
    return id ? Repository::Instance().FindOneById(*id) : std::nullopt;
}

} // namespace

void SignUpPanel::OnStart()
{
    // LoadGrades reads the school level picker, so it must come after that picker has its options.
    // Wards and schools wait for the teacher's choices.
    provincePicker->SetOptions(UISelect::OptionsOf(ProvinceRepository::Instance().FindAll()));
    schoolLevelPicker->SetOptions(UISelect::OptionsOf(SchoolLevelRepository::Instance().FindAll()));
    LoadGrades();
}

// A ward is looked up within one province, so a new province voids the chosen ward, its text and
// the schools listed for it.
void SignUpPanel::OnProvinceChange()
{
    Guarded([this] { ClearDistricts(); });
}

void SignUpPanel::OnSchoolLevelChanged()
{
    Guarded([this] {
        LoadGrades();
        LoadSchools();
    });
}

void SignUpPanel::OnDistrictChange()
{
    Guarded([this] { LoadSchools(); });
}

void SignUpPanel::OnWardTextChanged(const QString& text)
{
    // Any text but the empty one is the teacher's, even while the panel's own change is awaited.
    if (std::exchange(_unloadDistricts, false) && text.isEmpty())
        return;
    // New text no longer stands for the ward chosen before. LoadDistricts sets one again only when
    // the text matches a ward exactly.
    _district.reset();
    Guarded([&] { LoadDistricts(text); });
}

void SignUpPanel::OnWardInputSelected()
{
    Guarded([this] { LoadDistricts({}); });
}

void SignUpPanel::OnWardSelected()
{
    const QString name = wardAutocomplete->SelectedText();
    const auto province = provincePicker->GetValue<std::optional<int>>();
    if (StringUtil::IsNullOrEmpty(name) || !province)
        return;
    Guarded([&] {
        // Both conditions are needed: by name alone, a ward of the same name in another province
        // could be taken. A name that finds no row empties the field again.
        _district = DistrictRepository::Instance().FindOne(
            Where(&District::province_id) == *province && Where(&District::name) == name);
        if (_district)
            LoadSchools();
        else
            ClearDistricts();
    });
}

void SignUpPanel::LoadGrades()
{
    std::vector<Grade> grades;
    // 0 counts as no level chosen. The list then stays empty, and setting it still removes the
    // grades of an earlier level.
    if (const int level = schoolLevelPicker->GetValue<int>())
        grades = GradeRepository::Instance().FindAll(Where(&Grade::id_school_levels) == QString::number(level));
    gradePicker->SetOptions(UISelect::OptionsOf(grades));
}

// Schools need both a ward and a level. When either is missing, the picker is given an empty list,
// so that the schools of a former choice do not remain.
void SignUpPanel::LoadSchools()
{
    std::vector<School> schools;
    const int level = schoolLevelPicker->GetValue<int>();
    if (_district && _district->id != 0 && level != 0) {
        schools = SchoolRepository::Instance().FindAll(
            Where(&School::district_id) == _district->id && Where(&School::school_level_id) == level);
    }
    schoolPicker->SetOptions(UISelect::OptionsOf(schools));
}

void SignUpPanel::LoadDistricts(const QString& text)
{
    const int province = provincePicker->GetValue<int>();
    if (province == 0) {
        LoadSchools();
        return;
    }
    const bool blank = StringUtil::IsNullOrEmpty(text);
    const QString key = blank ? QString() : StringUtil::ReplaceVnText(text);
    const auto wards = DistrictRepository::Instance().FindAll(
        Where(&District::province_id) == province && Where(&District::s_name).Contains(key));
    QStringList names;
    std::ranges::transform(wards, std::back_inserter(names), &District::name);
    wardAutocomplete->SetOptions(names);

    // Only a ward whose s_name equals the whole key is taken. The key "tan" may list "tan" and
    // "tan phu" but takes the first; "tan p" lists "tan phu" and takes none. Blank text is kept
    // out, since its empty key would equal an empty s_name.
    const auto match = std::ranges::find(wards, key, &District::s_name);
    if (!blank && match != wards.end()) {
        _district = *match;
        LoadSchools();
    }
}

void SignUpPanel::ClearDistricts()
{
    _district.reset();
    // Set before the field is emptied, so that it already stands when the change is reported.
    // OnWardTextChanged uses it up on that empty text, and would otherwise load the ward list as
    // if the teacher had cleared the field.
    _unloadDistricts = true;
    wardAutocomplete->SetSelectedText({});
    LoadSchools();
}

void SignUpPanel::OnTeacherNameEndEdit(const QString& text)
{
    if (SmartTrim(text).size() < ShortestEntry)
        InvalidInputField("Tên phải có ít nhất 6 chữ cái.");
}

void SignUpPanel::OnEmailEndEdit(const QString& text)
{
    const QString email = SmartTrim(text);
    if (!email.isEmpty() && !StringExtensions::IsEmail(email))
        InvalidInputField("Định dạng email không hợp lệ.");
}

void SignUpPanel::OnPasswordEndEdit(const QString& text)
{
    if (SmartTrim(text).size() < ShortestEntry)
        InvalidInputField("Mật khẩu phải có ít nhất 6 chữ cái.");
}

void SignUpPanel::OnRePasswordEndEdit(const QString& text)
{
    const QString again = SmartTrim(text);
    if (again.size() < ShortestEntry)
        InvalidInputField("Nhập lại mật khẩu phải có ít nhất 6 chữ cái.");
    else if (again != Entered(passwordInput))
        InvalidInputField("Nhập lại mật khẩu không chính xác.");
}

// The checks run from the length to the first digit to the whole pattern, and the first failure
// alone is told. Ten digits beginning with 9 pass the first check and stop at the second.
void SignUpPanel::OnTelEndEdit(const QString& text)
{
    const QString tel = SmartTrim(text);
    if (tel.size() != 10 && tel.size() != 11)
        InvalidInputField("Số điện thoại có 10 hoặc 11 chữ số.");
    else if (!tel.startsWith('0'))
        InvalidInputField("Số điện thoại bắt đầu bằng số 0.");
    else if (!StringExtensions::IsMobile(tel))
        InvalidInputField("Định dạng số điện thoại không hợp lệ.");
}

void SignUpPanel::OnStudentNumEndEdit(const QString& text)
{
    const auto number = ToInteger(SmartTrim(text));
    // Empty text is no integer either, so it must be tested first to get its own message. Both
    // ends of the range are allowed: 1 and 100 pass, 0 and 101 do not.
    if (SmartTrim(text).isEmpty())
        InvalidInputField("Số lượng học sinh không được để trống.");
    else if (!number)
        InvalidInputField("Số lượng học sinh phải là số nguyên.");
    else if (*number < 1 || *number > MostStudents)
        InvalidInputField("Nhập lại số lượng học sinh (từ 1 đến 100).");
}

void SignUpPanel::OnRegisterClick()
{
    // Before the toast, which a warning from the field that loses the focus would replace.
    if (!_district)
        wardAutocomplete->SelectInput();
    const QString omission = FirstOmission();
    if (omission.isEmpty())
        Guarded([this] { Q_EMIT preSignUp(Gather()); });
    else
        InvalidInputField(omission);
}

// Every condition is worked out while the list is built; the order only decides which message
// wins. An empty student number fails two checks, and the one for emptiness stands first. The
// passwords are compared after both emptiness checks for the same reason.
QString SignUpPanel::FirstOmission() const
{
    const std::initializer_list<std::pair<bool, const char*>> checks{
        {!_district, "Chưa nhập Xã, Phường!"},
        {Entered(teacherNameInput).isEmpty(), "Chưa nhập tên!"},
        {Entered(emailInput).isEmpty(), "Chưa nhập email!"},
        {Entered(telInput).isEmpty(), "Chưa nhập số điện thoại!"},
        {Entered(passwordInput).isEmpty(), "Chưa nhập mật khẩu!"},
        {Entered(rePasswordInput).isEmpty(), "Chưa nhập xác nhận mật khẩu!"},
        {Entered(passwordInput) != Entered(rePasswordInput), "Nhập lại mật khẩu không chính xác!"},
        {Entered(studentNumInput).isEmpty(), "Chưa nhập số lượng học sinh!"},
        {!ToInteger(Entered(studentNumInput)), "Số lượng học sinh phải là số nguyên!"},
        {Entered(classNameInput).isEmpty(), "Chưa nhập tên lớp!"},
    };
    for (const auto& [failed, message] : checks) {
        if (failed)
            return message;
    }
    return {};
}

// Call it only after FirstOmission has found nothing: the student number is converted here without
// a check, and text that is no integer would be sent as 0. Grade and school are not among the
// omissions, so without a pick their ids go out as FallbackId.
PreSignUpEvent SignUpPanel::Gather() const
{
    PreSignUpEvent event;
    if (const auto roles = RoleRepository::Instance().FindForSignUp(); !roles.empty())
        event.Role = roles.front();
    event.Grade = PickedRow<GradeRepository>(gradePicker);
    event.School = PickedRow<SchoolRepository>(schoolPicker);
    event.Province = PickedRow<ProvinceRepository>(provincePicker);
    event.District = _district;

    const auto idOf = [](const auto& record, int fallback = FallbackId) { return record ? record->id : fallback; };
    event.SignUpData = {
        .name = Entered(teacherNameInput),
        .email = Entered(emailInput),
        .password = Entered(passwordInput),
        .re_password = Entered(rePasswordInput),
        .tel = Entered(telInput),
        .role_id = idOf(event.Role, FallbackRoleId),
        .quantity_student = Entered(studentNumInput).toInt(),
        .grade_id = idOf(event.Grade),
        .school_id = idOf(event.School),
        .district_id = idOf(event.District),
        .province_id = idOf(event.Province),
        .area_id = event.Province ? event.Province->area_id : FallbackId,
        .class_name = Entered(classNameInput),
    };
    return event;
}

// Closing the form takes the focus from a field too, and that deserves no warning.
void SignUpPanel::InvalidInputField(const QString& message) const
{
    if (isVisible())
        ToastManager::Instance->Show(message);
}
