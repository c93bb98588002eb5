// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Controls.Styles 1.1
import "../controls"
import "../common/Constants.js" as Consts

// A button drawn as a bold link: its text in `accentColor`, its face filled with
// that colour while pressed.
ButtonStyle {
    id: linkButtonStyle

    /// Colour of the text, and of the face while pressed; default Consts.colorAccent.
    property color accentColor: Consts.colorAccent
    /// Whether keyboard focus draws a frame around the button; default true.
    property bool focusFrame: true

    padding { top: 5; left: 10; right: 10; bottom: 5 }
    background: Rectangle {
        implicitWidth: 30
        implicitHeight: 30
        radius: Consts.cornerRadius
        border.width: linkButtonStyle.focusFrame ? 2 : 0
        border.color: control.activeFocus ? Consts.colorAccent : "transparent"
        color: control.pressed ? linkButtonStyle.accentColor : "transparent"
    }
    label: TextCtl {
        text: control.text
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: !control.enabled ? "gray" : control.pressed ? "white" : linkButtonStyle.accentColor
    }
}
