// The tests that the sign-in and sign-up forms put their fields to.
#pragma once

#include "core/StringUtil.h"

namespace StringExtensions {

// In lower case only.
bool IsEmail(const QString& text);
// Printable ASCII, spaces included.
bool IsPassword(const QString& text);
// A 0 followed by nine or ten digits.
bool IsMobile(const QString& text);

using StringUtil::ClearWhiteSpace;

} // namespace StringExtensions
