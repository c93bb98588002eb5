// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import "common/Constants.js" as Consts
import "controls"

// A rounded summary panel whose detail block opens and closes on a click.
Rectangle {
    id: root

    /// The detail block; moved under the header when the panel completes (anchor its left and right to its new parent); default null.
    property Item content: null
    /// Main text of the header; default "Title".
    property alias title: __header.title
    /// Grey second line of the header, shown only when not empty; default "".
    property alias subTitle: __header.subTitle
    /// Value at the right of the header; default "".
    property alias rightText: __header.rightText
    /// Whether the detail block is closed; default false.
    property alias collapsed: __header.collapsed
    /// Whether a click opens and closes the panel (arrow and press highlight shown); default true.
    property alias collapsingEnabled: __header.collapsingEnabled
    /// Duration of opening and closing, in ms; default 200.
    property int animationDuration: 200
    /// Whether only the header opens and closes the panel, so that the detail block takes clicks of its own; default false.
    property bool contentInteractive: false

    // The state a panel is created in shows at once; only later changes animate.
    property bool __completed: false

    function __toggle() {
        if (collapsingEnabled)
            collapsed = !collapsed
    }

    function __adoptContent() {
        if (content)
            content.parent = __contentPlace;
    }

    color: Consts.colorHeader
    radius: Consts.cornerRadius
    implicitWidth: __header.implicitWidth
    implicitHeight: __column.implicitHeight
    Layout.preferredWidth: implicitWidth
    Layout.preferredHeight: implicitHeight
    Layout.minimumHeight: __column.implicitHeight
    activeFocusOnTab: collapsingEnabled

    Keys.onSpacePressed: __toggle()
    Keys.onReturnPressed: __toggle()
    Keys.onEnterPressed: __toggle()

    Component.onCompleted: {
        __adoptContent();
        __completed = true;
    }
    onContentChanged: __adoptContent()

    Column {
        id: __column

        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        InfoPanelHeader {
            id: __header

            width: parent.width
            height: implicitHeight
            animationDuration: root.animationDuration
            Accessible.focusable: root.collapsingEnabled
            Accessible.focused: root.activeFocus
            onToggle: root.__toggle()
        }

        Delimiter {
            objectName: "upperDelimiter"
            opacity: root.collapsed ? 0 : 1
            visible: opacity > 0

            Behavior on opacity {
                enabled: root.__completed

                NumberAnimation {
                    duration: 150
                    easing.type: Easing.OutCubic
                }
            }
        }

        Rectangle {
            id: __contentPlace

            objectName: "contentPlace"
            width: parent.width
            height: root.content ? root.content.height : 0
            color: Consts.colorForeground
            clip: true
            opacity: 1
            visible: opacity > 0

            states: State {
                name: "collapsed"
                when: root.collapsed

                PropertyChanges {
                    target: __contentPlace
                    height: 0
                    opacity: 0
                }
            }

            transitions: Transition {
                enabled: root.__completed

                NumberAnimation {
                    properties: "height,opacity"
                    duration: root.animationDuration
                    easing.type: Easing.OutCubic
                }
            }
        }

        Delimiter {
        }

        Item {
            width: 1
            height: root.radius
        }
    }

    MouseArea {
        id: __mouse

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: root.contentInteractive ? __header.height : parent.height
        onClicked: root.__toggle()
    }

    Rectangle {
        objectName: "focusMark"
        anchors.fill: parent
        z: 11
        radius: Consts.cornerRadius
        color: "transparent"
        border.width: 2
        border.color: Consts.colorAccent
        visible: root.activeFocus
    }

    Rectangle {
        objectName: "pressHighlight"
        anchors.fill: parent
        z: 10
        radius: Consts.cornerRadius
        color: "white"
        opacity: root.collapsingEnabled && __mouse.pressed && __mouse.containsMouse ? 0.4 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation {
                duration: 200
                easing.type: Easing.OutCubic
            }
        }
    }
}
