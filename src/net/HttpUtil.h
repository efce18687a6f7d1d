// The app's way to its servers. A failure is a value, never an exception. Screens use the waiters:
//
//     const HttpUtil::SendRequestOptions options{.Method = HttpUtil::HttpMethod::POST, .Data = login, .Timeout = 10};
//     HttpUtil::RequestWaiter<HttpResponse<UserLoad>> request("/login", options);
//     co_await request;
//     if (request.Succeeded()) ... request.ResponseData()->data
//
// A waiter's request starts at once on the persistent object, and runs to its end even when the waiter is gone.
#pragma once

#include "net/HttpResult.h"
#include "platform/Scenes.h"
#include "platform/Transfer.h"

#include <stop_token>

namespace HttpUtil {

enum class HttpMethod { GET, POST, PUT, DELETE, PATCH };

// Percent-encodes both sides of "name=value". Empty for a null value.
QString ToQueryPair(const QString& name, const QString& value);

// Flattens a record to "a=1&school.id=2&ids[0]=3", leaving out what is none.
template <class T>
QString ToQueryString(const T& obj, const QString& prefix = {})
{
    QStringList pairs;
    if constexpr (std::is_same_v<T, QString>) {
        pairs << ToQueryPair(prefix, obj);
    } else if constexpr (std::is_same_v<T, bool>) {
        pairs << ToQueryPair(prefix, obj ? "True" : "False");
    } else if constexpr (std::is_same_v<T, float>) {
        pairs << ToQueryPair(prefix, QString::number(obj, 'g', std::numeric_limits<float>::digits10 + 1));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        pairs << ToQueryPair(prefix, Json::Write(obj));
    } else if constexpr (Record<T>) {
        const QString path = prefix.isEmpty() ? prefix : prefix + '.';
        ForEachField(obj, [&](const char* name, const auto& field) { pairs << ToQueryString(field, path + name); });
    } else if constexpr (requires { obj.has_value(); }) {
        pairs << (obj ? ToQueryString(*obj, prefix) : QString());
    } else {
        for (const auto& item : obj)
            pairs << ToQueryString(item, prefix + '[' + QString::number(pairs.size()) + ']');
    }
    pairs.removeAll(QString());
    return pairs.join('&');
}

// Any record, in both of the forms in which it can travel.
struct RequestData
{
    RequestData() = default;
    template <Record T>
    RequestData(const T& record)
        : query(ToQueryString(record))
        , json(Json::Write(record))
    {
    }

    QString query;
    QString json;
};

struct SendRequestOptions
{
    HttpMethod Method = HttpMethod::GET;
    // The query of a GET, a DELETE or a download; the body of the others.
    RequestData Data{};
    QMap<QString, QString> Headers{};
    // In seconds; 0 means none. Downloads have none.
    int Timeout = 30;
    // Downloads only: from 0 to 1, and 1 at the end whatever the outcome.
    std::function<void(float)> OnProgress{};
};

bool IsAbsoluteUrl(const QString& url);
// Completes options.Headers and sets them on the request. The user's token goes to the API's server and no other.
void AddHeaders(Transfer::Request& request, SendRequestOptions& options);

// An address that is not absolute is a path under the API's.
Routine SendRequest(QString url, SendRequestOptions options, std::function<void(HttpResult<QString>)> onDone);
// The file at `path` is replaced only by a complete one. A cancelled download calls nothing.
Routine DownloadFile(QString url, QString path, SendRequestOptions options, std::function<void(HttpResult<>)> onDone,
    std::stop_token cancellationToken = {});

// Gives the body as it is or, for any other T, read as JSON: none when it is not a T.
template <class T = QString>
class RequestWaiter : public Waitable
{
public:
    explicit RequestWaiter(const QString& url, const SendRequestOptions& options = {})
    {
        Scenes::Persistent().StartRoutine(
            SendRequest(url, options, WhileWaiting([this](const HttpResult<QString>& outcome) { Take(outcome); })));
    }

    HttpResult<T> Result;

    const auto& ResponseData() const { return Result.Data; }
    // For an answer with a `code`: it came, could be read, which takes a `code`, and reports success.
    bool Succeeded() const { return Result.Data && Result.Data->code == 0; }

private:
    void Take(const HttpResult<QString>& outcome)
    {
        if constexpr (std::is_same_v<T, QString>)
            Result = outcome;
        else
            Result = {outcome, Json::Parse<T>(outcome.Data)};
        MarkDone();
    }
};

// Progress is reported only while the waiter exists, so its callback may refer to whatever owns the routine.
class DownloadWaiter : public Waitable
{
public:
    DownloadWaiter(const QString& url, const QString& path, SendRequestOptions options = {});

    HttpResult<> Result;
};

} // namespace HttpUtil
