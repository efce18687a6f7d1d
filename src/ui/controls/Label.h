// A text as behaviour sees it; Label.qml draws it. Texts are plain: whatever a server or a package puts in one, it
// cannot load a picture or open a link. Its implicit size is the text's preferred size.
#pragma once

#include "platform/Graphic.h"

class Label : public Graphic
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelBase)
    ZOR_STATE(QString, text, Text)
    ZOR_STATE(QString, fontFamily, FontFamily)
    ZOR_STATE(double, fontSize, FontSize)
    ZOR_STATE(bool, bold, Bold)
    // Qt::Alignment flags, one horizontal and one vertical.
    ZOR_STATE(int, alignment, Alignment, Qt::AlignCenter)
    // Honours <br>, <b>, <i> and <u>, and drops every other tag.
    ZOR_STATE(bool, markup, Markup)
    // How many characters of a plain text are visible, or -1 for all. The rest keep their room, so typing never
    // reflows.
    ZOR_STATE(int, revealed, Revealed, -1)
    // Copies of the text in this colour, at this distance on each diagonal, behind it.
    ZOR_STATE(QColor, outlineColor, OutlineColor, Qt::transparent)
    ZOR_STATE(double, outlineDistance, OutlineDistance, 3)
    // The text as it is handed to Qt: styled when `styled`, else plain.
    Q_PROPERTY(QString drawnText READ DrawnText NOTIFY drawnTextChanged)
    Q_PROPERTY(bool styled READ IsStyled NOTIFY drawnTextChanged)

public:
    Label();

    QString DrawnText() const;
    bool IsStyled() const { return Markup() || Revealed() >= 0; }

Q_SIGNALS:
    void drawnTextChanged();
};
