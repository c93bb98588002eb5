// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Window 2.1
import Qt.labs.settings 1.0
import Ondrix 1.0
import "common/Constants.js" as Consts

// The program's only window: a one-second splash, then the main page. Keeps its
// geometry between runs and flushes the analytics hits when the program quits.
Window {
    id: window

    // The geometry and state stored between runs, as last seen on screen: the size
    // and place of the window while it was windowed, and the last windowed,
    // maximized or full-screen state. A window being minimized, hidden or destroyed
    // changes none of them, so it never comes back minimized, hidden or shrunk.
    property int __savedX: x
    property int __savedY: y
    property int __savedWidth: width
    property int __savedHeight: height
    property int __savedVisibility: Window.Windowed
    // True while the settings element reads the stored values, before the window is
    // shown: what it reads is applied to the window at once.
    property bool __restoring: true
    // True once the splash has come in; the main page, built meanwhile, is shown then.
    property bool __splashInDone: false

    function __noteGeometry() {
        if (__restoring || visibility !== Window.Windowed)
            return
        __savedX = x
        __savedY = y
        __savedWidth = width
        __savedHeight = height
    }

    // The main page appears, and the splash starts to fade, once both the splash has
    // come in and the page is built, whichever is last.
    function __showPage() {
        if (!__splashInDone || pageLoader.status !== Loader.Ready || pageLoader.visible)
            return
        pageLoader.visible = true
        splashOut.start()
    }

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

    on__SavedXChanged: if (__restoring) x = __savedX
    on__SavedYChanged: if (__restoring) y = __savedY
    on__SavedWidthChanged: if (__restoring) width = Math.max(__savedWidth, minimumWidth)
    on__SavedHeightChanged: if (__restoring) height = Math.max(__savedHeight, minimumHeight)
    on__SavedVisibilityChanged: if (__restoring) visibility = __savedVisibility
    onXChanged: __noteGeometry()
    onYChanged: __noteGeometry()
    onWidthChanged: __noteGeometry()
    onHeightChanged: __noteGeometry()
    onVisibilityChanged: {
        if (visibility === Window.Windowed || visibility === Window.Maximized || visibility === Window.FullScreen)
            __savedVisibility = visibility
        __noteGeometry()
    }
    Component.onCompleted: {
        Qt.application.aboutToQuit.connect(__onAboutToQuit)
        Consts.fontBase = fontLoader.name
        console.log("<0b4186ef> Screen size is",
                    Screen.width / Screen.pixelDensity, Screen.height / Screen.pixelDensity)
        GAnalytics.sendEvent("Common", "Application start")
        // The stored values were applied when the settings element completed; from
        // now on the window's changes are noted (and no longer follow a binding).
        __savedX = __savedX
        __savedY = __savedY
        __savedWidth = __savedWidth
        __savedHeight = __savedHeight
        __restoring = false
        // After the base font is known: the page's texts take it when they are created.
        pageLoader.source = "MainPage.qml"
        splashIn.start()
    }

    Settings {
        id: geometry

        property alias x: window.__savedX
        property alias y: window.__savedY
        property alias width: window.__savedWidth
        property alias height: window.__savedHeight
        property alias visibility: window.__savedVisibility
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
        // Built a little each frame while the splash plays, out of sight until then.
        asynchronous: true
        visible: false
        onLoaded: window.__showPage()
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

        onStopped: {
            window.__splashInDone = true
            // What is left of the page, if anything, is built at once now.
            pageLoader.asynchronous = false
            window.__showPage()
        }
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
