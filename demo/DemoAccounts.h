// The accounts of the demo data, with their passwords. They are public knowledge and open nothing but a demo server
// on this machine; the server itself checks the salted hashes in `accounts.json`.
#pragma once

#include <array>

namespace Demo {

struct DemoAccount
{
    const char* Email;
    const char* Password;
    const char* Description;
};

inline constexpr DemoAccount Teacher{"giaovien@zor.example", "giaovien123", "teacher, first grade"};
inline constexpr DemoAccount PreschoolTeacher{"mamnon@zor.example", "mamnon123", "teacher, preschool"};
inline constexpr DemoAccount Leader{"totruong@zor.example", "totruong123", "leader"};
inline constexpr DemoAccount Administrator{"quantri@zor.example", "quantri123", "administrator"};
inline constexpr DemoAccount Custom{"doitac@zor.example", "doitac123", "custom access"};
inline constexpr DemoAccount Trial{"dungthu@zor.example", "dung-thu-zor-ban-mau", "trial"};

inline constexpr std::array DemoAccounts{Teacher, PreschoolTeacher, Leader, Administrator, Custom, Trial};

} // namespace Demo
