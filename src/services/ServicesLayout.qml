import QtQuick
import Zor.Platform
import Zor.Services
import Zor.Ui

// The app-wide services. They lie over every scene and outlive it.
SceneObject {
    anchors.fill: parent

    AppManager {}
    StudyManager {}
    DisplayManager {}
    FixCameraRatioUtil {}

    AudioManager {
        tapSoundRef: "sounds/tap"
        introGameRefs: ["sounds/intro-1", "sounds/intro-2", "sounds/intro-3"]
        bgSoundRefs: ["music/tune-1", "music/tune-2", "music/tune-3"]
    }

    DialogManager {
        anchors.fill: parent
        container: dialogs
        alertRefab: Component { UIAlertDialogLayout {} }
        confirmRefab: Component { UIConfirmDialogLayout {} }
        loadingRefab: Component { UILoadingDialogLayout {} }
        progressRefab: Component { UIProgressDialogLayout {} }
        juniorLessonAssetRef: "layouts/JuniorLessonCardLayout"
        majorLessonAssetRef: "layouts/MajorLessonCardLayout"
        preschoolLessonAssetRef: "layouts/PreschoolLessonCardLayout"

        Item { id: dialogs; anchors.fill: parent }
    }

    ToastManager {
        anchors.fill: parent
        container: toasts
        toastTemplate: Component { ToastLayout {} }

        Item { id: toasts; anchors.fill: parent }
    }
}
