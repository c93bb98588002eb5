// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import "../common/Constants.js" as Consts

// A one-line editor in a thin bordered box that scrolls sideways to keep the
// cursor in view.
FocusScope {
    id: root

    /// The text; default "".
    property alias text: input.text
    /// Space left and right of the text; default 3.
    property int horizPadding: 3
    /// Space above and below the text; default 3.
    property int vertPadding: 3
    /// Colour of the text; default black.
    property alias textColor: input.color
    /// Colour of the selection; default Consts.colorAccent.
    property color selectionColor: Consts.colorAccent
    /// Font of the text; default pixel size 15 in the base family.
    property alias font: input.font
    /// Right-aligns a text shorter than the box; default false.
    property bool alignRight: false
    /// Validator of the text; default none.
    property alias validator: input.validator
    /// Whether the validator accepts the text (read-only).
    readonly property alias acceptableInput: input.acceptableInput
    /// The box's border; default width 2 in Consts.colorDelimiterLine.
    property alias border: box.border
    /// Whether Escape cancels here (true) or travels on to the parents; default false.
    property bool handleEscape: false
    /// The field's name for screen readers; default "".
    property string accessibleName: ""

    signal accepted()
    signal cancelled()

    function selectAll() {
        input.selectAll()
    }

    function __keepCursorVisible() {
        var r = input.cursorRectangle
        var p = 2 * horizPadding
        if (r.x + r.width > view.contentX + view.width - p)
            view.contentX = Math.max(0, r.x + r.width - view.width + p)
        if (r.x < view.contentX)
            view.contentX = r.x
    }

    implicitWidth: 100
    implicitHeight: input.implicitHeight + 2 * vertPadding + 2 * box.border.width
    activeFocusOnTab: true

    Rectangle {
        id: box

        anchors.fill: parent
        color: "transparent"
        border.width: 2
        border.color: input.activeFocus ? Consts.colorAccent : Consts.colorDelimiterLine
    }

    Flickable {
        id: view

        objectName: "lineEditView"
        anchors.fill: parent
        anchors.margins: box.border.width
        clip: true
        contentWidth: input.implicitWidth + 2 * root.horizPadding
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds

        MouseArea {
            width: Math.max(view.contentWidth, view.width)
            height: view.height
            cursorShape: Qt.IBeamCursor
            onClicked: input.forceActiveFocus()
        }

        TextInput {
            id: input

            objectName: "lineEditInput"
            x: root.alignRight ? Math.max(view.width - implicitWidth - root.horizPadding, root.horizPadding)
                               : root.horizPadding
            y: root.vertPadding
            width: Math.max(view.width, implicitWidth)
            focus: true
            selectByMouse: true
            selectionColor: root.selectionColor
            Accessible.name: root.accessibleName
            font.pixelSize: 15
            font.family: Consts.fontBase ? Consts.fontBase : ""

            onAccepted: root.accepted()
            onFocusChanged: {
                if (!focus)
                    root.accepted()
            }
            onCursorRectangleChanged: root.__keepCursorVisible()
            Keys.onEscapePressed: {
                if (root.handleEscape) {
                    console.debug("<41942583>")
                    root.cancelled()
                } else {
                    event.accepted = false
                }
            }
        }
    }
}
