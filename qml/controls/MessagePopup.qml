// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import "../common/Constants.js" as Consts

// A short notice in the top right corner: fades in, stays two seconds after the
// last message and fades out. It stays while it has the pointer or the focus, and
// its two seconds start again when it loses both. One instance serves the whole program.
Rectangle {
    id: root

    // The pointer or the focus is on the notice: it is being read.
    readonly property bool __held: hover.containsMouse || activeFocus

    function showInfo(message, title) {
        state = ""
        __show(message, title)
    }

    function showError(message, title) {
        state = "error"
        __show(message, title)
    }

    function close() {
        if (!visible || hideAnimation.running)
            return
        closeTimer.stop()
        showAnimation.stop()
        hideAnimation.start()
    }

    function __show(message, title) {
        label.text = (title ? "<b>%1</b><br><br>".arg(title) : "") + message
        if (hideAnimation.running) {
            // A message during the fade-out brings the notice back from where it is.
            hideAnimation.stop()
            showAnimation.start()
        } else if (!visible) {
            anchors.topMargin = 100
            showAnimation.start()
        }
        if (!__held)
            closeTimer.restart()
    }

    on__HeldChanged: {
        if (__held)
            closeTimer.stop()
        else if (visible && !hideAnimation.running)
            closeTimer.restart()
    }

    anchors.right: parent ? parent.right : undefined
    anchors.top: parent ? parent.top : undefined
    anchors.topMargin: 100
    width: 300
    height: label.implicitHeight + 40
    z: 100
    color: Consts.colorForeground
    border.width: 2
    border.color: Consts.colorAccent
    opacity: 0
    visible: opacity > 0
    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text.replace(/<[^>]*>/g, " ").replace(/\s+/g, " ").trim()

    Timer {
        id: closeTimer

        interval: 2000
        onTriggered: root.close()
    }

    TextCtl {
        id: label

        objectName: "messagePopupText"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 20
        wrapMode: Text.Wrap
    }

    Keys.onEscapePressed: root.close()

    MouseArea {
        id: hover

        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.close()
    }

    ParallelAnimation {
        id: showAnimation

        NumberAnimation {
            target: root
            property: "anchors.topMargin"
            to: 50
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: root
            property: "opacity"
            to: 1.0
            easing.type: Easing.OutCubic
        }
    }

    ParallelAnimation {
        id: hideAnimation

        NumberAnimation {
            target: root
            property: "anchors.topMargin"
            to: 0
            duration: 250
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: root
            property: "opacity"
            to: 0.0
            duration: 250
            easing.type: Easing.OutCubic
        }
    }

    states: State {
        name: "error"

        PropertyChanges {
            target: root
            color: "#C54C4E"
            border.color: "#C54C4E"
        }
        PropertyChanges {
            target: label
            color: "white"
        }
    }
}
