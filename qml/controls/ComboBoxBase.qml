// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import Ondrix 1.0
import "../common/Constants.js" as Consts

// A box that shows a current text and an arrow and asks to drop down when
// clicked or when Space is pressed on it.
Rectangle {
    id: root

    /// The text shown; default "".
    property string text: ""
    /// Space left and right; default 10.
    property int horizPadding: 10
    /// Space above and below; default 4.
    property int vertPadding: 4
    /// Colour of text and arrow; default Consts.colorAccent.
    property color textColor: Consts.colorAccent
    /// Width reserved for the text; default 100.
    property real dropdownWidth: 100
    /// Font of the text; default pixel size 15 in the base family.
    property alias font: label.font
    /// What the box chooses, as a screen reader names it; default "" (the shown text).
    property string accessibleName: ""

    readonly property bool __pressed: mouseArea.pressed && mouseArea.containsMouse
    readonly property color __currentColor: __pressed ? Consts.colorForeground
                                                      : mouseArea.containsMouse ? Qt.lighter(textColor, 1.2) : textColor

    signal dropdown()

    implicitWidth: dropdownWidth + arrow.implicitWidth + horizPadding
    implicitHeight: Math.max(label.implicitHeight, arrow.implicitHeight) + 2 * vertPadding + 2 * border.width
    color: __pressed ? Consts.colorAccent : Consts.colorForeground
    border.width: 2
    border.color: activeFocus ? Consts.colorAccent : Consts.colorDelimiterLine
    activeFocusOnTab: true

    Accessible.role: Accessible.ComboBox
    Accessible.name: accessibleName !== "" ? accessibleName : text
    Accessible.description: text
    Accessible.onPressAction: root.dropdown()

    Keys.onSpacePressed: root.dropdown()
    Keys.onDownPressed: root.dropdown()

    TextCtl {
        id: label

        objectName: "comboText"
        x: root.horizPadding + root.border.width
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, arrow.x - x - 4)
        text: root.text
        color: root.__currentColor
        elide: Text.ElideRight
        font.pixelSize: 15
        Accessible.ignored: true
    }

    Image {
        id: arrow

        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.right
        anchors.rightMargin: root.horizPadding
        source: TintedIcons.url("qrc:/icons/combo_down.png", root.__currentColor)
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.dropdown()
    }

    // Drawn also where a box hides its border.
    Rectangle {
        objectName: "focusMark"
        anchors.fill: parent
        color: "transparent"
        border.width: 2
        border.color: Consts.colorAccent
        visible: root.activeFocus
    }
}
