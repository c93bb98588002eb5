import QtQuick 2.2
import QtQuick.Window 2.1
import Qt.labs.settings 1.0
import Ondrix 1.0
import "common/Constants.js" as Consts

// The program's only window: a one-second splash, then the main page. Keeps its
// geometry between runs and flushes the analytics hits when the program quits.
Window {
    id: window

    // The last windowed, maximized or full-screen state: a window closed while
    // minimized or while being hidden must not come back that way.
    property int __restoredVisibility: Window.Windowed

    function __onAboutToQuit() {
        GAnalytics.endSession()
        GAnalytics.waitForIdle()
    }

    title: "Pellimore"
    visible: true
    width: 1024
    height: 600
    minimumWidth: 1024
    minimumHeight: 600
    color: Consts.colorBackground

    onVisibilityChanged: {
        if (visibility === Window.Windowed || visibility === Window.Maximized || visibility === Window.FullScreen)
            __restoredVisibility = visibility
    }
    Component.onCompleted: {
        Qt.application.aboutToQuit.connect(__onAboutToQuit)
        Consts.fontBase = fontLoader.name
        console.log("<0b4186ef> Screen size is",
                    Screen.width / Screen.pixelDensity, Screen.height / Screen.pixelDensity)
        GAnalytics.sendEvent("Common", "Application start")
        visibility = __restoredVisibility
        splashIn.start()
    }

    Settings {
        id: geometry

        property alias x: window.x
        property alias y: window.y
        property alias width: window.width
        property alias height: window.height
        property alias visibility: window.__restoredVisibility
    }

    FontLoader {
        id: fontLoader

        objectName: "fontLoader"
        source: "qrc:/fonts/SegoeWP.ttf"
    }

    Loader {
        id: pageLoader

        objectName: "pageLoader"
        anchors.fill: parent
        onLoaded: splashOut.start()
    }

    Rectangle {
        id: splash

        objectName: "splash"
        anchors.fill: parent
        z: 10
        color: Consts.colorBackground
        opacity: 0

        Image {
            id: splashImage

            anchors.centerIn: parent
            source: "qrc:/icons/splash_1x.png"
            scale: 5
        }

        // Swallows clicks until the splash has gone.
        MouseArea {
            anchors.fill: parent
        }
    }

    ParallelAnimation {
        id: splashIn

        NumberAnimation {
            target: splash
            property: "opacity"
            from: 0
            to: 1
            duration: 1000
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: splashImage
            property: "scale"
            from: 5
            to: 1
            duration: 1000
            easing.type: Easing.OutCubic
        }

        onStopped: pageLoader.source = "MainPage.qml"
    }

    ParallelAnimation {
        id: splashOut

        NumberAnimation {
            target: splash
            property: "opacity"
            to: 0
            duration: 1000
            easing.type: Easing.InCubic
        }
        NumberAnimation {
            target: splashImage
            property: "scale"
            to: 0.3
            duration: 1000
            easing.type: Easing.InCubic
        }

        onStopped: splash.visible = false
    }
}
