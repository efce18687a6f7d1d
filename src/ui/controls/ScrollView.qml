import QtQuick
import Zor.Ui

// Scrolls its content up and down by drag, wheel or bar. Set `contentHeight`.
Flickable {
    id: view

    // How far one notch of a mouse wheel moves the content.
    property real wheelStep: 96

    // Scrolls as little as it takes to show the span, keeping its top in view when it is taller than the view.
    function reveal(top: real, span: real) {
        contentY = Math.max(0, Math.min(top, Math.max(contentY, top + span - height), contentHeight - height));
    }

    // From where a glide that is under way is heading, so that quick notches add up.
    function scrollBy(distance: real) {
        const from = glide.running ? glide.to : contentY;
        glide.stop();
        glide.to = Math.max(0, Math.min(from + distance, contentHeight - height));
        glide.start();
    }

    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height
    onMovementStarted: glide.stop()

    // The view's own flick for a notch depends on the time since the one before, and notches that come together are
    // lost: a quick turn hardly moved the content. Here a notch is a fixed step. A touchpad's scrolling stays the view's.
    WheelHandler {
        acceptedDevices: PointerDevice.Mouse
        enabled: view.interactive
        onWheel: event => view.scrollBy(-event.angleDelta.y / 120 * view.wheelStep)
    }

    NumberAnimation {
        id: glide
        target: view
        property: "contentY"
        duration: 150
        easing.type: Easing.OutQuad
    }

    ScrollBar {
        parent: view
        target: view
    }
}
