/*
 * Prepares a label's text for Qt. DrawnText composes the letters, then rebuilds the text with
 * SafeMarkup when markup is on, returns it plain, or splits it into a visible and a transparent
 * part.
 */
#include "ui/controls/Label.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace {

QString Escaped(const QString& plain)
{
    // Escaping goes first, or the line breaks added here would be escaped too.
    return plain.toHtmlEscaped().replace('\n', "<br>");
}

QString SafeMarkup(const QString& text)
{
    // Matches a tag or an entity. A less-than sign before a space or a digit is neither, and is
    // escaped as text.
    static const QRegularExpression token("<(/?)([A-Za-z][A-Za-z0-9]*)[^<>]*>|&#?[A-Za-z0-9]+;");
    static const QHash<QString, QString> honoured{
        {"br", "br"}, {"b", "b"}, {"strong", "b"}, {"i", "i"}, {"em", "i"}, {"u", "u"}};
    QString safe;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : token.globalMatch(text)) {
        safe += Escaped(text.sliced(done, match.capturedStart() - done));
        done = match.capturedEnd();
        // Only the mapped name is written back, so attributes are lost: a strong tag with a style
        // becomes a bare b. An entity is decoded and escaped again.
        const QString tag = honoured.value(match.captured(2).toLower());
        if (match.captured().startsWith('&'))
            safe += Escaped(QTextDocumentFragment::fromHtml(match.captured()).toPlainText());
        else if (!tag.isEmpty())
            safe += '<' + match.captured(1) + tag + '>';
    }
    // What follows the last token, or the whole text when there was none.
    return safe + Escaped(text.sliced(done));
}

} // namespace

Label::Label()
{
    for (const auto changed : {&Label::textChanged, &Label::markupChanged, &Label::revealedChanged})
        connect(this, changed, this, &Label::drawnTextChanged);
}

QString Label::DrawnText() const
{
    // Composed letters: the fonts place two stacked marks well only that way.
    const QString text = Text().normalized(QString::NormalizationForm_C);
    if (Markup())
        return SafeMarkup(text);
    if (Revealed() < 0)
        return text;
    // With 2 revealed, "Hello" draws "He" normally and "llo" with zero alpha. Past the end, the
    // second part is empty.
    return Escaped(text.left(Revealed())) + "<font color=\"#00000000\">" + Escaped(text.mid(Revealed())) + "</font>";
}
