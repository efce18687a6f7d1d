import QtQuick
import Zor.Lesson

CreditPanel {
    anchors.fill: parent
    visible: false
    preSchoolAssetRef: juniorSchoolAssetRef
    juniorSchoolAssetRef: "layouts/CreditComponentLayout"
    majorSchoolAssetRef: juniorSchoolAssetRef
}
