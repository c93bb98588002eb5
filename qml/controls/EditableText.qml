// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import Ondrix 1.0
import "../common/Constants.js" as Consts

// A formatted value in accent colour that turns into a LineEdit while the user
// edits it. The edit is kept on Return, on leaving the control and on a press
// anywhere else; Escape discards it.
FocusScope {
    id: root

    /// The raw value, for example "165000"; default "".
    property string text: ""
    /// Function from the raw text to the shown text; default none.
    property var formatFunction: null
    /// Validator of the editor; default none.
    property alias validator: editor.validator
    /// Space left and right of the text; default 3.
    property alias horizPadding: editor.horizPadding
    /// Space above and below the text; default 3.
    property alias vertPadding: editor.vertPadding
    /// Right alignment of the shown text and the editor; default false.
    property bool alignRight: false
    /// The field's name for screen readers; default "".
    property string accessibleName: ""

    readonly property bool __editing: editor.visible
    readonly property real __h: horizPadding + 2
    readonly property real __v: vertPadding + 2

    function showRequirement(focus) {
        __open()
    }

    function __open() {
        editor.text = text
        shown.visible = false
        editor.visible = true
        Tools.setFocus(editor)
        editor.selectAll()
    }

    function __close() {
        editor.visible = false
        shown.visible = true
    }

    function __accept() {
        text = editor.text
        __close()
    }

    function __onMousePressed(item) {
        if (!__editing)
            return
        for (var it = item; it; it = it.parent) {
            if (it === root)
                return
        }
        __accept()
    }

    width: 100
    height: implicitHeight
    implicitWidth: shown.implicitWidth + 2 * __h
    implicitHeight: shown.implicitHeight + 2 * __v
    activeFocusOnTab: true

    onActiveFocusChanged: {
        if (activeFocus) {
            // Focus merely given back (a popup closed, the form was enabled again) must not
            // reopen a finished edit with its text selected.
            if (!__editing && Tools.focusGivenByUser())
                __open()
        } else if (__editing) {
            __accept()
        }
    }
    onTextChanged: {
        if (__editing)
            editor.text = text
    }
    Keys.onEscapePressed: {
        if (__editing)
            __close()
        else
            event.accepted = false
    }
    Keys.onReturnPressed: {
        if (__editing)
            __accept()
        else
            event.accepted = false
    }
    Keys.onEnterPressed: {
        if (__editing)
            __accept()
        else
            event.accepted = false
    }
    Component.onCompleted: Tools.mousePressed.connect(__onMousePressed)
    Component.onDestruction: Tools.mousePressed.disconnect(__onMousePressed)

    TextCtl {
        id: shown

        objectName: "editableTextShown"
        anchors.fill: parent
        anchors.leftMargin: root.__h
        anchors.rightMargin: root.__h
        anchors.topMargin: root.__v
        anchors.bottomMargin: root.__v
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: root.alignRight ? Text.AlignRight : Text.AlignLeft
        text: root.formatFunction ? root.formatFunction(root.text) : root.text
        color: hoverArea.containsMouse ? Qt.lighter(Consts.colorAccent, 1.2) : Consts.colorAccent
        font.pixelSize: Consts.bigFontPointSize
        elide: Text.ElideRight
        Accessible.role: Accessible.EditableText
        Accessible.name: root.accessibleName
        Accessible.focusable: true
        Accessible.focused: root.activeFocus
    }

    Rectangle {
        objectName: "editableTextUnderline"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 2
        color: Consts.colorDelimiterLine
        visible: shown.visible && root.text === ""
    }

    MouseArea {
        id: hoverArea

        anchors.fill: parent
        hoverEnabled: true
        visible: shown.visible
        onClicked: root.__open()
    }

    LineEdit {
        id: editor

        objectName: "editableTextEditor"
        anchors.fill: parent
        selectionColor: Consts.colorAccent
        textColor: Consts.colorAccent
        font.pixelSize: Consts.bigFontPointSize
        alignRight: root.alignRight
        accessibleName: root.accessibleName
        visible: false
    }
}
