import QtQuick
import Zor.Platform
import Zor.Screens
import Zor.Ui

SignInScene {
    id: scene
    anchors.fill: parent
    inputEmail: email.field
    inputPassword: password.field
    chkRememberMe: remember
    signUpPanel: signUp
    signUpDialog: confirmation

    Backdrop { source: "backgrounds/schoolyard" }

    UIFooterLayout {}

    Item {
        objectName: "SignInForm"
        anchors.fill: parent
        visible: !signUp.visible
        onVisibleChanged: if (visible) email.field.Select()

        TabNavigation {
            forms: [card]
            keepsReturn: [password]
        }

        Mascot { size: 400; localX: -480; localY: -190 }

        Card {
            id: card
            localY: -40
            width: 640
            height: form.y + form.height + 4 * Theme.gap

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -144
                width: 440
                height: 220
                source: "brand/logo"
            }

            Column {
                id: form
                x: 6 * Theme.gap
                y: 9 * Theme.gap
                width: parent.width - 2 * x
                spacing: 2 * Theme.gap

                Title { width: parent.width; text: "Chào mừng thầy cô!"; color: Theme.primary }

                UIFormGroupLayout {
                    id: email
                    width: parent.width
                    title: "Email"
                    placeholder: "Nhập email của thầy cô"
                    icon: "mail"
                    field.objectName: "InputEmail"
                    field.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                }

                UIPasswordFormGroupLayout {
                    id: password
                    width: parent.width
                    title: "Mật khẩu"
                    placeholder: "Nhập mật khẩu"
                    field.objectName: "InputPassword"
                    field.rightRoom: 6 * Theme.gap
                    field.inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                    field.onSubmitted: scene.OnLoginClick()

                    UIButton {
                        id: reveal
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: Theme.controlHeight
                        height: Theme.controlHeight
                        text: password.field.password ? "Hiện mật khẩu" : "Ẩn mật khẩu"
                        onClicked: {
                            scene.OnShowPassword(password.field.password);
                            if (!activeFocus)
                                password.field.Select();
                        }

                        Accessible.role: Accessible.Button
                        Accessible.name: text
                        Accessible.onPressAction: Click()

                        Box {
                            anchors.fill: parent
                            anchors.margins: Theme.gap
                            visible: reveal.hovered || reveal.activeFocus
                            radius: 14
                            color: Theme.mist
                            border.width: reveal.activeFocus ? 3 : 0
                            border.color: Theme.primary
                        }

                        Icon {
                            anchors.centerIn: parent
                            name: password.field.password ? "eye" : "eye-off"
                            color: Theme.primary
                        }
                    }
                }

                UICheckBoxLayout {
                    id: remember
                    text: "Ghi nhớ đăng nhập"
                    // A tap ends the typing, and return should still sign in afterwards.
                    onChanged: if (!checkButton.activeFocus) (email.field.text ? password.field : email.field).Select()
                }

                TextButton {
                    width: parent.width
                    text: "Đăng nhập"
                    onClicked: scene.OnLoginClick()

                    Spinner {
                        visible: scene.isSignIn
                        localX: 200
                        localY: Theme.lip / 2
                        size: 40
                        color: Theme.white
                    }
                }

                Row {
                    spacing: 2 * Theme.gap

                    TextButton {
                        width: (form.width - 2 * Theme.gap) / 2
                        text: "Dùng thử"
                        icon: "play"
                        color: Theme.sun
                        onClicked: scene.OnTrialClick()
                    }

                    TextButton {
                        width: (form.width - 2 * Theme.gap) / 2
                        text: "Đăng ký"
                        icon: "edit"
                        color: Theme.white
                        onClicked: scene.OnRegisterClick()
                    }
                }
            }
        }

        IconButton {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 4 * Theme.gap
            text: "Thoát"
            icon: "close"
            color: Theme.deepCoral
            onClicked: scene.OnCloseClick()
        }
    }

    SignUpPanelLayout {
        id: signUp
        onPreSignUp: event => scene.OnRegisterSubmit(event)
        Keys.onEscapePressed: scene.OnCloseSignUpClick()
    }

    RegisterDialogLayout { id: confirmation }
}
