// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import "common/Constants.js" as Consts
import "controls"

// One centred text of a table row, with a line at its right edge.
Item {
    id: root

    /// The shown text; default "".
    property string text: ""
    /// Colour of the right line; default "gray".
    property color delimiterColor: "gray"
    /// Whether the right line is drawn; default true.
    property bool delimiterVisible: true
    /// Whether the cell names its row (the date column); default false.
    property bool rowHeader: false

    implicitWidth: 100
    implicitHeight: 30

    Accessible.role: rowHeader ? Accessible.RowHeader : Accessible.Cell
    Accessible.name: text

    TextCtl {
        anchors.fill: parent
        clip: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Consts.tableFontPointSize
        text: root.text
        Accessible.ignored: true
    }

    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: root.delimiterColor
        visible: root.delimiterVisible
    }
}
