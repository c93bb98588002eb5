// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import "../common/Constants.js" as Consts

// The mark of the keyboard focus: a dark blue frame, with a white one inside it
// where the frame lies on the accent colour. Fill its control and bind `visible`.
Rectangle {
    /// Whether a white frame runs inside the dark one; default false.
    property bool innerRing: false

    objectName: "focusMark"
    anchors.fill: parent
    color: "transparent"
    border.width: 2
    border.color: Consts.colorFocus

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        color: "transparent"
        border.width: 1
        border.color: "white"
        visible: parent.innerRing
    }
}
