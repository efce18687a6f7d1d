// The six ways in which a request to the API goes wrong, for a test that runs once with each:
//
//     using MyFaultTest = WithRequestFault<MyTest>;
//     INSTANTIATE_TEST_SUITE_P(, MyFaultTest, EveryRequestFault(), testing::PrintToStringParamName());
#pragma once

#include "platform/Transfer.h"
#include "support/AppTest.h"

enum class RequestFault { Refused, TimedOut, Status500, NotJson, CodeNotZero, NoCode };

inline auto EveryRequestFault()
{
    using enum RequestFault;
    return testing::Values(Refused, TimedOut, Status500, NotJson, CodeNotZero, NoCode);
}

inline void PrintTo(RequestFault fault, std::ostream* out)
{
    *out << std::array{"Refused", "TimedOut", "Status500", "NotJson", "CodeNotZero", "NoCode"}.at(size_t(fault));
}

// JSON that is no answer of the API, since it says no `code`: a proxy's, a maintenance page's, one whose code was lost.
inline const QList<QByteArray> CodelessAnswers{
    "{}",
    R"({"status":"ok"})",
    R"({"message":"x"})",
    R"({"data":[]})",
    R"({"status":"ok","data":[]})",
    R"({"success":true,"message":"Thành công","data":[]})",
    R"({"code":null,"data":[]})",
    R"({"code":"","data":[]})",
    R"({"code":"ok","data":[]})",
    R"({"code":[0],"data":[]})",
    R"({"Code":0,"data":[]})",
    R"({"error":"Service Unavailable","status":503})",
    R"({"html":"<html><body><h1>Hệ thống đang bảo trì</h1></body></html>"})",
    R"({"title":"502 Bad Gateway","detail":"<hr><center>nginx</center>"})",
};

template <class Fixture>
class WithRequestFault : public Fixture, public testing::WithParamInterface<RequestFault>
{
protected:
    using Fixture::server;
    // What the server gives as the reason when its code is not 0.
    static constexpr auto FaultMessage = "Máy chủ từ chối.", FaultError = "Yêu cầu không hợp lệ.";

    // The path is one under the API's. A refusal holds for the whole API.
    void Break(const QString& apiPath)
    {
        const QString path = "/api" + apiPath;
        switch (GetParam()) {
        case RequestFault::Refused:
            AppSettings::Current().ApiUrl = "http://127.0.0.1:1/api";
            break;
        case RequestFault::TimedOut:
            server.Hold(path);
            _held[path] = server.Requests(path).size();
            break;
        case RequestFault::Status500:
            server.Answer(path, 500, R"({"code":0,"data":[]})");
            break;
        case RequestFault::NotJson:
            server.Answer(path, 200, "<html>");
            break;
        case RequestFault::CodeNotZero:
            server.Answer(path, 200,
                QJsonDocument({{"code", 1}, {"message", FaultMessage}, {"error", FaultError}, {"data", QJsonArray()}})
                    .toJson());
            break;
        case RequestFault::NoCode:
            server.Answer(path, 200,
                QJsonDocument({{"status", "ok"}, {"message", FaultMessage}, {"data", QJsonArray()}}).toJson());
            break;
        }
    }

    void Repair()
    {
        AppSettings::Current().ApiUrl = server.ApiUrl();
        server.ClearOverrides();
        _held.clear();
    }

    // As PlayUntil, and a request that gets no answer runs out of time at once.
    [[nodiscard]] bool PlayThroughFaultUntil(const std::function<bool()>& condition)
    {
        return Fixture::PlayUntil([&] {
            for (auto& [path, seen] : _held) {
                const qsizetype count = server.Requests(path).size();
                if (std::exchange(seen, count) != count)
                    Transfer::SkipTime(1min);
            }
            return condition();
        });
    }

private:
    std::map<QString, qsizetype> _held;
};
