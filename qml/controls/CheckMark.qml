// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import "../common/Constants.js" as Consts

// A check box drawn in the interface's colours; only shows `checked`, the owner
// decides what a click does.
Rectangle {
    id: root

    /// Whether the mark is shown; default false.
    property bool checked: false
    /// The colour of the box and the mark; default the accent colour.
    property color markColor: Consts.colorAccent

    implicitWidth: 20
    implicitHeight: 20
    radius: 4
    color: checked ? markColor : "transparent"
    border.width: 2
    border.color: enabled ? markColor : Consts.colorDelimiterLine
    opacity: enabled ? 1 : 0.6

    ColoredIcon {
        anchors.centerIn: parent
        visible: root.checked
        source: "qrc:/icons/img_check.png"
        color: "white"
    }
}
