/*
 * Turns a request into a reply: Respond finds the owner of the bearer token, looks for a matching
 * route and calls its handler, and leaves other GET requests to Get. Data is read from a folder
 * through _data, while users, ratings and replaced packages are held in memory. Zips, whether of a
 * lesson or a pack, are described by a Package and go out through Send. The mutex here guards only
 * the ratings and the replaced packages.
 */
#include "demo/Api.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrlQuery>

namespace Demo {
namespace {

constexpr int TeacherRoleId = 2;
// The refusal texts below spell out these limits as 6, 100 and 5, so a changed limit needs its
// text changed too.
constexpr int ShortestPassword = 6;
constexpr int MostStudents = 100;
constexpr int MostStars = 5;

Reply Json(const QJsonValue& value, int status = 200)
{
    // A JSON document holds only an array or an object, so any other value goes out as an empty
    // object.
    const auto document = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return {.Status = status, .Body = document.toJson(QJsonDocument::Compact)};
}

// The app shows the reason only when the status is 200; any other is a connection problem to it.
Reply Refusal(const QString& reason, int status = 200)
{
    return Json(QJsonObject{{"code", 1}, {"message", reason}, {"error", reason}}, status);
}

Reply NotFound()
{
    return Refusal("Không tìm thấy nội dung.", 404);
}

Reply Success(const QJsonValue& data)
{
    // Missing data becomes a 404 here, so handlers can pass on what they read without testing it.
    if (data.isUndefined())
        return NotFound();
    return Json(QJsonObject{{"code", 0}, {"message", "Thành công"}, {"error", ""}, {"data", data}});
}

Reply FileAt(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return NotFound();
    return {.ContentType = "application/octet-stream", .File = path};
}

QJsonObject Pick(const QJsonObject& object, const QStringList& keys)
{
    QJsonObject picked;
    // Inserting an undefined value into a QJsonObject removes the key, so a key that the object
    // lacks is also absent from the result, not null.
    for (const QString& key : keys)
        picked.insert(key, object.value(key));
    return picked;
}

} // namespace

// _data must be declared before _accounts in the class, because members are built in that order
// and the users are read through it.
Api::Api(const QString& root)
    : _data(root)
    , _accounts(_data.Read("accounts").toArray())
{
}

Reply Api::Respond(const Request& request, const QString& baseUrl)
{
    enum Access { Anyone, SignedIn };
    static const struct
    {
        const char* Method;
        const char* Path;
        Access Allowed;
        Reply (Api::*Handler)(const Call&);
    } routes[] = {
        {"POST", "/api/login", Anyone, &Api::Login},
        {"POST", "/api/register", Anyone, &Api::Register},
        {"POST", "/api/updateTeacherInfo", SignedIn, &Api::UpdateTeacherInfo},
        {"POST", "/api/rating", SignedIn, &Api::Rate},
        {"GET", "/api/lessons", SignedIn, &Api::Lessons},
        {"GET", "/api/download-zip", SignedIn, &Api::DownloadZip},
    };

    const QString authorization = request.Header("Authorization");
    // "Bearer abc" gives "abc". A missing header, another scheme and an unknown token all leave
    // the user empty, which counts as not signed in.
    const QString user = authorization.startsWith("Bearer ") ? _accounts.OwnerOf(authorization.section(' ', 1)) : "";
    for (const auto& route : routes) {
        if (request.Method != route.Method || request.Path != route.Path)
            continue;
        if (route.Allowed == SignedIn && user.isEmpty())
            return Refusal("Phiên đăng nhập không hợp lệ. Vui lòng đăng nhập lại.", 401);
        return (this->*route.Handler)({request.Json(), request.Query, baseUrl, user});
    }
    // What Get answers needs no token, so a path for signed-in users belongs in the table above.
    return request.Method == "GET" ? Get(request.Path, baseUrl) : NotFound();
}

// Whatever is the same for everyone.
Reply Api::Get(const QString& path, const QString& baseUrl)
{
    static const QHash<QString, QString> documents = {
        {"/api/roles", "roles"},
        {"/api/grades3", "grades"},
        {"/api/thematic", "thematics"},
        {"/api/provinces", "provinces"},
        {"/api/districts", "districts"},
        {"/api/schoolLevel", "school-levels"},
        {"/api/schools", "schools"},
        {"/api/notify", "notice"},
        {"/api/contact", "contact"},
    };

    if (path == "/")
        return {.ContentType = "text/plain; charset=utf-8", .Body = "ZOR demo server\n"};
    if (documents.contains(path))
        return Success(_data.Read(documents.value(path), baseUrl));
    if (path == VersionPath)
        return Json(_data.Read("version", baseUrl));
    if (path == CataloguePath)
        return Catalogue();
    // Without its first slash the path is relative to the data folder: "/media/a.png" becomes
    // "media/a.png".
    if (path.startsWith("/catalogue/") || path.startsWith("/media/"))
        return FileAt(_data.Path(path.mid(1)));
    // "/packs/a.b.zip" becomes "packs/a.b": only the last ending is cut. PackageAt then looks for
    // a ready zip or a folder of that name.
    if (path.startsWith("/packs/") && path.endsWith(".zip"))
        return Send(PackageAt(path.mid(1).section('.', 0, -2)));
    return NotFound();
}

Reply Api::Catalogue() const
{
    QJsonArray entries;
    for (const QString& name : FilesUnder(_data.Path("catalogue"))) {
        QFile file(_data.Path("catalogue/" + name));
        QCryptographicHash hash(QCryptographicHash::Sha256);
        // One unreadable file fails the whole catalogue, so the app never gets a list with gaps.
        if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
            return Refusal("Không đọc được tệp " + name, 500);
        const QString suffix = QFileInfo(name).suffix();
        // The key is the name without its last suffix: "sounds/bell.wav" gives "sounds/bell", and
        // a name without a suffix is its own key.
        entries.append(QJsonObject{{"key", suffix.isEmpty() ? name : name.chopped(suffix.size() + 1)}, {"file", name},
            {"size", file.size()}, {"sha256", QString(hash.result().toHex())}});
    }
    return Json(entries);
}

Reply Api::Login(const Call& call)
{
    const QString email = call.Body["email"].toString();
    // An unknown address and a wrong password get the same answer.
    if (!_accounts.CheckPassword(email, call.Body["password"].toString()))
        return Refusal("Email hoặc mật khẩu không đúng.");
    return Success(SignIn(email, call.BaseUrl));
}

Reply Api::Register(const Call& call)
{
    if (const QString problem = ProblemWithSignUp(call.Body); !problem.isEmpty())
        return Refusal(problem);
    // Only these fields are taken from the form; the password goes to Add separately, to be stored
    // as a hash.
    QJsonObject user
        = Pick(call.Body, {"email", "name", "tel", "school_id", "grade_id", "quantity_student", "class_name"});
    user.insert("role_id", TeacherRoleId); // nobody chooses their own rights
    if (!_accounts.Add(user, call.Body["password"].toString()))
        return Refusal("Email này đã được đăng ký.");
    return Success(SignIn(call.Body["email"].toString(), call.BaseUrl));
}

Reply Api::UpdateTeacherInfo(const Call& call)
{
    if (call.Body["email"] != call.User)
        return Refusal("Bạn không thể đổi thông tin của tài khoản khác.");
    if (const QString problem = ProblemWithClass(call.Body); !problem.isEmpty())
        return Refusal(problem);
    // Whatever else the form holds is ignored, so name, role and address cannot be changed this
    // way.
    return Success(_accounts.Update(call.User, Pick(call.Body, {"grade_id", "quantity_student", "class_name"})));
}

Reply Api::Lessons(const Call& call)
{
    QJsonArray lessons;
    for (const auto entry : _data.Read("lessons", call.BaseUrl).toArray()) {
        QJsonObject lesson = entry.toObject();
        // "borrows" is for PackageOfLesson alone and is not told to the app.
        lesson.remove("borrows");
        lessons.append(lesson);
    }
    return Success(lessons);
}

Reply Api::DownloadZip(const Call& call)
{
    // A missing or unreadable number becomes 0 and is looked up like any other id.
    return Send(PackageOfLesson(QUrlQuery(call.Query).queryItemValue("lessonId").toInt()));
}

Reply Api::Rate(const Call& call)
{
    // The status here is a field of the body; the HTTP status stays 200, unlike with Refusal.
    const auto answer = [](int status, const QString& message) {
        return Json(QJsonObject{{"status", status}, {"message", message}});
    };
    const Rating rating{call.Body["id"].toInt(), call.Body["rate_point"].toInt(), call.Body["email"].toString(),
        call.Body["comment"].toString()};
    if (rating.Email != call.User)
        return answer(403, "Bạn không thể gửi phản hồi thay cho tài khoản khác.");
    if (rating.Stars < 1 || rating.Stars > MostStars)
        return answer(400, "Số sao đánh giá phải từ 1 đến 5.");

    const std::lock_guard lock(_mutex);
    _ratings.append(rating);
    return answer(200, "Cảm ơn thầy cô đã gửi phản hồi!");
}

QJsonObject Api::SignIn(const QString& email, const QString& baseUrl)
{
    // The caller has already settled who the user is; this opens the session and adds the pack
    // lists that the app gets at sign-in.
    QJsonObject user = _accounts.OpenSession(email).value_or(QJsonObject());
    const QJsonValue packs = _data.Read("packs", baseUrl);
    user.insert("assets_music", packs["music"]);
    user.insert("assets_background", packs["backgrounds"]);
    return user;
}

QString Api::ProblemWithSignUp(const QJsonObject& form) const
{
    static const QRegularExpression address(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)");
    if (form["name"].toString().trimmed().isEmpty())
        return "Chưa có tên giáo viên.";
    if (!address.match(form["email"].toString()).hasMatch())
        return "Địa chỉ email không hợp lệ.";
    if (form["password"].toString().size() < ShortestPassword)
        return "Mật khẩu phải có ít nhất 6 ký tự.";
    if (form["password"] != form["re_password"])
        return "Hai mật khẩu không khớp nhau.";
    return ProblemWithClass(form);
}

QString Api::ProblemWithClass(const QJsonObject& form) const
{
    // Missing or written as text, the number reads as 0 and is refused by the range test below.
    const int students = form["quantity_student"].toInt();
    if (Find("grades", form["grade_id"].toInt()).isEmpty())
        return "Vui lòng chọn khối lớp.";
    if (students < 1 || students > MostStudents)
        return "Sĩ số lớp phải từ 1 đến 100.";
    if (form["class_name"].toString().trimmed().isEmpty())
        return "Chưa có tên lớp.";
    return {};
}

QJsonObject Api::Find(const QString& list, int id) const
{
    for (const auto entry : _data.Read(list).toArray()) {
        // Compares with a JSON number, so an id stored as text is never found.
        if (entry.toObject().value("id") == id)
            return entry.toObject();
    }
    return {};
}

// The ready `name`.zip, or else the folder `name`, or else nothing.
Package Api::PackageAt(const QString& name) const
{
    for (const QString& place : {_data.Path(name + ".zip"), _data.Path(name)}) {
        if (QFileInfo::exists(place))
            return {.Place = place};
    }
    return {};
}

Package Api::PackageOfLesson(int id) const
{
    // A package set by ReplacePackage wins over the folder. The lock ends with this statement and
    // is not held while files are looked up.
    if (const std::lock_guard lock(_mutex); _packages.contains(id))
        return _packages.value(id);
    const auto packageOf = [this](int lesson) { return PackageAt("lessons/" + QString::number(lesson)); };
    const Package own = packageOf(id);
    // If lesson 7 has no package and borrows 3, the package of 3 is used. Without "borrows" the id
    // falls back to itself, and the result is an empty package.
    return own.Place.isEmpty() ? packageOf(Find("lessons", id).value("borrows").toInt(id)) : own;
}

Reply Api::Send(const Package& package)
{
    // A ready file is passed on by its path; only given bytes and zipped folders are held in
    // memory.
    if (QFileInfo(package.Place).isFile())
        return {.ContentType = "application/zip", .File = package.Place};
    const QByteArray bytes = package.Place.isEmpty() ? package.Bytes : _zips.Zip(package.Place);
    // Null means there is nothing to send; bytes that are empty but not null go out as an empty
    // body.
    return bytes.isNull() ? NotFound() : Reply{.ContentType = "application/zip", .Body = bytes};
}

QString Api::TokenFor(const QString& email)
{
    // Opens a real session without a password; an unknown address gives an empty token.
    return _accounts.OpenSession(email).value_or(QJsonObject()).value("token").toString();
}

void Api::ReplacePackage(int lessonId, const Package& package)
{
    const std::lock_guard lock(_mutex);
    // Replaces an earlier entry for the lesson and holds until RestorePackages. An empty package
    // makes the lesson's download a 404.
    _packages.insert(lessonId, package);
}

void Api::RestorePackages()
{
    const std::lock_guard lock(_mutex);
    _packages.clear();
}

QList<Rating> Api::Ratings() const
{
    const std::lock_guard lock(_mutex);
    return _ratings;
}

} // namespace Demo
