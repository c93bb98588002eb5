// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import "common/Constants.js" as Consts
import "controls"

// The caption of one table column with its coloured bar underneath.
Item {
    id: root

    /// Caption of the column; default "".
    property string text: ""
    /// Colour of the 4-pixel bar along the bottom; default "gray".
    property color color: "gray"
    /// Whether a line separates this column from the next; default true.
    property bool drawVertDelimiter: true

    implicitWidth: 100
    implicitHeight: 60
    clip: true
    Accessible.role: Accessible.ColumnHeader
    Accessible.name: text
    Layout.fillWidth: true
    Layout.fillHeight: true

    Delimiter {
        id: __vertDelimiter

        anchors.right: parent.right
        horizontal: false
        visible: root.drawVertDelimiter
    }

    Rectangle {
        id: __bar

        anchors.left: parent.left
        anchors.right: root.drawVertDelimiter ? __vertDelimiter.left : parent.right
        anchors.bottom: parent.bottom
        height: 4
        color: root.color
    }

    Delimiter {
        id: __horizDelimiter

        anchors.left: parent.left
        anchors.right: root.drawVertDelimiter ? __vertDelimiter.left : parent.right
        anchors.bottom: __bar.top
    }

    TextCtl {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: __horizDelimiter.top
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Consts.tableFontPointSize
        text: root.text
        Accessible.ignored: true
    }
}
