/*
 * Builds requests from an address, a record and headers, runs them as Transfers and reports each
 * outcome as an HttpResult. SendRequest puts the record in the query or the body, depending on the
 * verb; DownloadFile uses the query, writes to a file and can be cancelled. Both get their address
 * from Address and their headers from AddHeaders.
 */
#include "net/HttpUtil.h"

#include "core/AppConstants.h"
#include "data/SignInState.h"

#include <array>

namespace HttpUtil {
namespace {

// Indexed by HttpMethod, so the order must be that of the enum.
constexpr std::array Verbs{"GET", "POST", "PUT", "DELETE", "PATCH"};

QString Address(const QString& url, const QString& query)
{
    const QString address = IsAbsoluteUrl(url) ? url : AppConstants::ApiUrl() + url;
    // An address that already has a query is extended: "/list?a=1" with "b=2" ends in
    // "/list?a=1&b=2".
    return query.isEmpty() ? address : address + (address.contains('?') ? '&' : '?') + query;
}

} // namespace

QString ToQueryPair(const QString& name, const QString& value)
{
    // Null means none and drops the pair, while an empty text is kept as "name=".
    if (value.isNull())
        return {};
    return QString::fromLatin1(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value));
}

bool IsAbsoluteUrl(const QString& url)
{
    return url.startsWith("http://", Qt::CaseInsensitive) || url.startsWith("https://", Qt::CaseInsensitive);
}

void AddHeaders(Transfer::Request& request, SendRequestOptions& options)
{
    auto& headers = options.Headers;
    if (!headers.contains("Content-Type"))
        headers.insert("Content-Type", "application/json");
    const auto& user = SignInState::Current().user;
    // Compares request.url, which must therefore be set before this call. A caller's own
    // Authorization header is kept.
    if (user && !headers.contains("Authorization") && Transfer::IsSameServer(request.url, AppConstants::ApiUrl()))
        headers.insert("Authorization", "Bearer " + user->token);
    request.headers = headers;
}

Routine SendRequest(QString url, SendRequestOptions options, std::function<void(HttpResult<QString>)> onDone)
{
    const bool hasBody = options.Method != HttpMethod::GET && options.Method != HttpMethod::DELETE;
    Transfer::Request request;
    request.url = Address(url, hasBody ? QString() : options.Data.query);
    request.verb = Verbs.at(size_t(options.Method));
    request.body = hasBody ? options.Data.json.toUtf8() : QByteArray();
    request.timeout = options.Timeout;
    AddHeaders(request, options);

    Transfer transfer(request);
    co_await transfer;
    if (!onDone)
        co_return;
    if (transfer.Failed)
        onDone({{true, transfer.ErrorText, transfer.Status}, {}});
    else
        onDone({{false, "", transfer.Status}, transfer.Body.isEmpty() ? "" : QString::fromUtf8(transfer.Body)});
}

Routine DownloadFile(QString url, QString path, SendRequestOptions options, std::function<void(HttpResult<>)> onDone,
    std::stop_token cancellationToken)
{
    const auto report = [&](float fraction) {
        if (options.OnProgress && !cancellationToken.stop_requested())
            options.OnProgress(fraction);
    };
    HttpResult<> result{true, "There is no file to download to", 0};
    if (!path.isEmpty()) {
        Transfer::Request request;
        request.url = Address(url, options.Data.query);
        request.filePath = path;
        request.onProgress = [&](qint64 received, qint64 total) {
            report(total > 0 ? std::min(1.0F, float(received) / float(total)) : 0);
        };
        AddHeaders(request, options);

        Transfer transfer(request);
        // Looks at the token once a frame, so a cancellation is noticed while the transfer is
        // still running. Without a token that can be stopped, the plain wait below does it all.
        while (cancellationToken.stop_possible() && !cancellationToken.stop_requested() && !transfer.IsDone)
            co_await NextFrame();
        if (cancellationToken.stop_requested())
            co_return;
        co_await transfer;
        result = {transfer.Failed, transfer.ErrorText, transfer.Status};
    }
    Guarded([&] { report(1); });
    if (onDone)
        onDone(result);
}

DownloadWaiter::DownloadWaiter(const QString& url, const QString& path, SendRequestOptions options)
{
    if (options.OnProgress)
        options.OnProgress = WhileWaiting(options.OnProgress);
    Scenes::Persistent().StartRoutine(
        DownloadFile(url, path, options, WhileWaiting([this](const HttpResult<>& outcome) {
            // Stored before MarkDone, because whoever awaits the waiter reads Result as soon as it
            // is done.
            Result = outcome;
            MarkDone();
        })));
}

} // namespace HttpUtil
