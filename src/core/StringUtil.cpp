/*
 * Cleans, splits and formats text for display and comparison. The functions keep no state, and
 * ReplaceVnText chains the others: lower case, then no diacritics, then SmartTrim.
 */
#include "core/StringUtil.h"

namespace StringUtil {

QString SmartTrim(const QString& text)
{
    QString cleaned("");
    for (const QChar character : QStringView(text).trimmed()) {
        // Keeps the first space of each run. The trimmed text cannot begin with a space, so back()
        // is not called on an empty text.
        if (!character.isSpace() || !cleaned.back().isSpace())
            cleaned += character;
    }
    return cleaned.replace("\\n ", "\\n").replace("\\n", "\n");
}

bool IsNullOrEmpty(const QString& text)
{
    return QStringView(text).trimmed().isEmpty();
}

QStringList ParserHTML(const QString& text)
{
    if (IsNullOrEmpty(text))
        return {};
    // The pair goes first, or each Windows line end would become two breaks.
    const QString markup = text.trimmed().replace("\r\n", "<br>").replace('\r', "<br>").replace('\n', "<br>");
    QStringList items;
    qsizetype start = 0;
    bool open = false;
    // The character that follows a tag is never looked at: the loop's own step passes over it.
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QStringView rest = QStringView(markup).sliced(i);
        if (rest.startsWith(u"<p>") || rest.startsWith(u"<p ")) {
            if (i > 0)
                items << markup.sliced(start, i - start);
            open = true;
            // A plain tag ends here, so its text starts three characters on; one with attributes
            // is passed over until its closing bracket.
            if (rest[2] == '>')
                start = i += 3;
        } else if (open && rest[0] == '>') {
            start = ++i;
        } else if (rest.startsWith(u"</p>")) {
            items << markup.sliced(start, i - start);
            open = false;
            start = i += 4;
        }
    }
    // Text without any paragraph comes back whole, as one item.
    return items.isEmpty() ? QStringList(markup) : items;
}

QString ClearDot(QString text)
{
    return text.remove('.');
}

QString AddDotMoney(qint64 number)
{
    QString text = QString::number(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // 1234567 becomes 1234.567 and then 1.234.567. Stopping at firstDigit keeps -123456 from
    // getting a dot right after its minus sign.
    for (qsizetype i = text.size() - 3; i > firstDigit; i -= 3)
        text.insert(i, '.');
    return text;
}

QString ClearWhiteSpace(QString text)
{
    return text.remove(' ');
}

QString RemoveDiacritics(const QString& text)
{
    QString plain = text.normalized(QString::NormalizationForm_D);
    plain.removeIf([](QChar character) { return character.category() == QChar::Mark_NonSpacing; });
    // Decomposition splits an accent from its letter, but Đ has no such parts and must be replaced
    // by hand.
    return plain.normalized(QString::NormalizationForm_C).replace(u'Đ', u'D').replace(u'đ', u'd');
}

QString ReplaceVnText(const QString& text)
{
    return SmartTrim(RemoveDiacritics(text.toLower()));
}

} // namespace StringUtil
