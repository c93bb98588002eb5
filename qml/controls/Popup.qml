// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import Ondrix 1.0

// The base of every modal layer. It moves itself to the top of the window and
// covers it, dims the rest, disables everything beside it while open, closes on a
// click outside its content and gives the keyboard focus back when it closes.
Item {
    id: root

    /// Milliseconds between close() and the moment the popup hides; default 0.
    property int closingDuration: 0
    /// Whether the rest of the window is dimmed; default true.
    property bool backgroundVisible: true
    /// Colour of the dimming layer; default "black".
    property color backgroundColor: "black"

    // Open from popup() to close(); the closing time counts as closed.
    property bool __open: false
    // Siblings this popup disabled, each {item, enabled} with its previous state.
    property var __disabledItems: []
    property Item __focusedItem: null

    signal popupOpened()
    signal popupClosing()
    signal popupClosed()

    function popup() {
        var wasOpen = __open
        if (!wasOpen)
            __moveToTop()
        closeTimer.stop()
        if (backgroundVisible)
            dimmer.opacity = 0.5
        if (!wasOpen)
            __focusedItem = Tools.focusedItem
        __raise()
        visible = true
        __open = true
        if (!wasOpen)
            popupOpened()
        __disableSiblings()
    }

    function close() {
        // A popup already closed, or closing, has nothing left to give back.
        if (!__open)
            return
        __open = false
        popupClosing()
        var items = __disabledItems
        __disabledItems = []
        for (var i = 0; i < items.length; ++i) {
            if (items[i].item)
                items[i].item.enabled = items[i].enabled
        }
        var focused = __focusedItem
        __focusedItem = null
        if (focused)
            Tools.setFocus(focused)
        closeTimer.interval = closingDuration
        closeTimer.restart()
        if (backgroundVisible)
            dimmer.opacity = 0
    }

    // Siblings already disabled by this popup stay recorded with the state they had
    // before it opened, so a second popup() cannot lose it.
    function __disableSiblings() {
        var siblings = __visibleSiblings()
        var list = __disabledItems
        for (var i = 0; i < siblings.length; ++i) {
            var sibling = siblings[i]
            var known = false
            for (var j = 0; j < list.length; ++j) {
                if (list[j].item === sibling) {
                    known = true
                    break
                }
            }
            if (known)
                continue
            list.push({ item: sibling, enabled: sibling.enabled })
            sibling.enabled = false
        }
        __disabledItems = list
    }

    // Over the whole window, whatever item declared it. Done again on opening for a
    // popup whose tree was put into the window only after it was completed.
    function __moveToTop() {
        var top = root
        while (top.parent)
            top = top.parent
        if (top !== root && top !== parent) {
            parent = top
            anchors.fill = top
        }
    }

    // A popup opened over another open layer must be drawn above it, whatever
    // their order of declaration.
    function __raise() {
        var siblings = __visibleSiblings()
        var top = z
        for (var i = 0; i < siblings.length; ++i) {
            if (siblings[i].z >= top)
                top = siblings[i].z + 1
        }
        z = top
    }

    // The shown items beside this popup, in order.
    function __visibleSiblings() {
        var children = parent ? parent.children : []
        var out = []
        for (var i = 0; i < children.length; ++i) {
            if (children[i] !== root && children[i].visible)
                out.push(children[i])
        }
        return out
    }

    visible: false

    Component.onCompleted: __moveToTop()

    Timer {
        id: closeTimer

        onTriggered: {
            root.visible = false
            root.popupClosed()
        }
    }

    Rectangle {
        id: dimmer

        anchors.fill: parent
        visible: root.backgroundVisible
        color: root.backgroundColor
        opacity: 0

        Behavior on opacity {
            NumberAnimation {
                duration: 400
                easing.type: Easing.OutCubic
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.close()
    }
}
