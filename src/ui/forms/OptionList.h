// The list that drops from a select or an autocomplete field; OptionListLayout.qml draws it. While open it lies in
// the popup layer, so nothing covers or clips it: under its field, or above it when there is more room there.
#pragma once

#include "platform/SceneObject.h"

class OptionList : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_STATE(QStringList, labels, Labels)
    // The row that return would pick, or -1.
    ZOR_STATE(int, highlighted, Highlighted, -1)
    // The field it drops from.
    ZOR_FIELD(QQuickItem*, field)
    // The sheet with the rows. It gets its implicit height where there is room.
    ZOR_FIELD(QQuickItem*, sheet)

public:
    // Whether some open list would pick a row on return.
    static bool AnyAwaitsReturn();

    // An empty list, and one whose field is hidden or disabled, closes instead.
    void Open(int highlightedRow);
    Q_INVOKABLE void Close();
    // Closes the list and raises `picked`.
    Q_INVOKABLE void Pick(int index);
    // Moves the highlight, picks or closes. False for a key that an open list has no use for.
    bool HandleKey(const QKeyEvent& event);

Q_SIGNALS:
    void picked(int index);
    void closed();
    // The row should be scrolled into view.
    void rowWanted(int index);

protected:
    void OnCreate() override;

private:
    void PlaceSheet();
    void Highlight(int index);

    QMetaObject::Connection _following;
};
