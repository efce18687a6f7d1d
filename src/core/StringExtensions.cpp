/*
 * Tests a whole text against patterns that are built once, at the first call.
 */
#include "core/StringExtensions.h"

#include <QRegularExpression>

namespace StringExtensions {

bool IsEmail(const QString& text)
{
    static const QRegularExpression pattern(
        QString(R"(^%1(?:\.%1)*@(?:%2\.)+%2$)").arg("[a-z0-9!#$%&'*+/=?^_`{|}~-]+", "[a-z0-9](?:[a-z0-9-]*[a-z0-9])?"));
    return pattern.match(text).hasMatch();
}

bool IsPassword(const QString& text)
{
    // Refuses an empty text, and the \z refuses a line break at the end, which $ would let
    // through.
    static const QRegularExpression pattern(R"(^[ -~]+\z)");
    return pattern.match(text).hasMatch();
}

bool IsMobile(const QString& text)
{
    static const QRegularExpression pattern(R"(^0\d{9,10}\z)");
    return pattern.match(text).hasMatch();
}

} // namespace StringExtensions
