import QtQuick

// The column of the rows, which shares its room out among them: a hundred each at most, up to eight.
Column {
    property real room
    property int count
    readonly property real rowHeight: Math.min(100, (room - spacing * (Math.max(1, count) - 1)) / Math.max(1, count))
}
