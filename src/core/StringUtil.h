// Cleaning, splitting and formatting of texts, and the search key of a Vietnamese one.
#pragma once

#include <QStringList>

namespace StringUtil {

// Trims, shrinks each run of white space to its first character, and turns a written "\n" into a line break.
QString SmartTrim(const QString& text);
// Also true for white space alone.
bool IsNullOrEmpty(const QString& text);
// Splits a text at its <p> tags. Line breaks become "<br>".
QStringList ParserHTML(const QString& text);
QString ClearDot(QString text);
// 1234567 gives "1.234.567".
QString AddDotMoney(qint64 number);
// Removes spaces, and no other white space.
QString ClearWhiteSpace(QString text);
QString RemoveDiacritics(const QString& text);
// "Đường  Lê Lợi" gives "duong le loi".
QString ReplaceVnText(const QString& text);

} // namespace StringUtil
