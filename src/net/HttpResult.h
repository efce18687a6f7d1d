// The outcome of a request, a download or the load of a local file, and the envelope of most of the API's answers.
#pragma once

#include "platform/Json.h"

template <class T = void>
struct HttpResult;

template <>
struct HttpResult<void>
{
    bool Error = false;
    QString Message{};
    // The HTTP status, or 0 when no answer came.
    qint64 Code = 0;
};

template <class T>
struct HttpResult : HttpResult<void>
{
    // None after a failure: a null text, a null pointer, or else an empty optional.
    std::conditional_t<std::is_same_v<T, QString> || std::is_convertible_v<std::nullptr_t, T>, T, std::optional<T>>
        Data{};
};

template <class T = void>
struct HttpResponse;

template <>
struct HttpResponse<void>
{
    // 0 is success. A body that does not say it is no answer of the API, but a proxy's or a maintenance page's.
    int code = 0;
    static constexpr std::array RequiredKeys{"code"};
    QString message{};
    QString error{};

    BOOST_DESCRIBE_CLASS(HttpResponse, (), (code, message, error), (), ())
};

template <class T>
struct HttpResponse : HttpResponse<void>
{
    std::optional<T> data{};

    BOOST_DESCRIBE_CLASS(HttpResponse, (HttpResponse<void>), (data), (), ())
};
