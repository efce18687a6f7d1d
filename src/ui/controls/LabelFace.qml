import QtQuick
import Zor.Ui

// One copy of a label's text: the face, or a part of its outline.
Text {
    required property LabelBase of
    property bool shrink

    width: of.width
    height: of.height
    text: of.drawnText
    textFormat: of.styled ? Text.StyledText : Text.PlainText
    font.family: of.fontFamily
    font.pixelSize: Math.max(1, of.fontSize)
    font.bold: of.bold
    font.hintingPreference: Font.PreferNoHinting
    // The reading font leaves far more room between lines than even stacked marks need.
    lineHeight: of.fontFamily === Theme.readingFont ? 0.84 : 1.04
    horizontalAlignment: of.alignment & Qt.AlignHorizontal_Mask
    verticalAlignment: of.alignment & Qt.AlignVertical_Mask
    wrapMode: Text.Wrap
    fontSizeMode: shrink ? Text.Fit : Text.FixedSize
    elide: shrink ? Text.ElideRight : Text.ElideNone

    Accessible.ignored: true
}
