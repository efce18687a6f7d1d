/*
 * Shows the reason for a failed start in a window of its own, built from the QML text below, and
 * runs the event loop until it closes. It needs a QGuiApplication but no Application, since the
 * settings for one could not be read. The reason enters through the layout's required property,
 * and the button's quit request travels through the engine to the application.
 */
#include "app/StartFailure.h"

#include "app/Application.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

namespace {

// Plain Qt Quick: nothing of the app's own is running yet.
constexpr auto FailureLayout = R"(
import QtQuick

Window {
    id: window
    required property string reason
    visible: true
    title: "ZOR"
    width: 720
    height: 400
    color: "#8fd3f4"

    Rectangle {
        anchors.fill: parent
        anchors.margins: 24
        radius: 28
        color: "#fffaf0"
        border.color: "#e8dcc4"
        border.width: 3

        Column {
            anchors.centerIn: parent
            width: parent.width - 80
            spacing: 18

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Chưa thể mở ZOR"
                color: "#1565c0"
                font.family: "Quicksand"
                font.pixelSize: 34
                font.bold: true
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Máy này chưa có địa chỉ máy chủ của ZOR. Thầy cô hãy nhờ người cài đặt máy giúp."
                color: "#1f2a44"
                font.family: "Andika"
                font.pixelSize: 22
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WrapAnywhere
                textFormat: Text.PlainText
                text: window.reason
                color: "#5d6b7a"
                font.family: "Andika"
                font.pixelSize: 15
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                height: 60
                radius: 16
                color: close.pressed ? "#0d47a1" : "#1565c0"

                Text {
                    anchors.centerIn: parent
                    text: "Đóng"
                    color: "white"
                    font.family: "Quicksand"
                    font.pixelSize: 24
                    font.bold: true
                }
                MouseArea {
                    id: close
                    anchors.fill: parent
                    onClicked: Qt.quit()
                }
            }
        }
    }
}
)";

} // namespace

void ShowStartFailure(const QString& reason)
{
    const QString platform = QGuiApplication::platformName();
    // Without a visible window, the event loop below would wait for a click that cannot come.
    if (platform == "offscreen" || platform == "minimal")
        return;
    // The layout asks for its fonts by name, and no Application has loaded them yet.
    Application::LoadFonts();
    QQmlEngine engine;
    // Qt.quit() merely emits this signal of the engine; unconnected, the button would do nothing.
    QObject::connect(&engine, &QQmlEngine::quit, QCoreApplication::instance(), &QCoreApplication::quit);
    QQmlComponent layout(&engine);
    layout.setData(FailureLayout, {});
    // The reason must be given at creation, because a required property left unset makes creation
    // fail. The window has no parent, so it is owned here, and as the last local it is destroyed
    // before its component and engine.
    const std::unique_ptr<QObject> window(layout.createWithInitialProperties({{"reason", reason}}));
    // Null when the layout could not be built; the function then returns without waiting. Closing
    // the window by its frame also ends exec, as Qt quits by default with the last window.
    if (window)
        QGuiApplication::exec();
}
