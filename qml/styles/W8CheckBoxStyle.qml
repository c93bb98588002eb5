// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Controls 1.1
import QtQuick.Controls.Styles 1.1
import "../common/Constants.js" as Consts
import "../controls"

// Flat check boxes: a square with a thin border, the accent check mark when ticked,
// the label in the program's font.
CheckBoxStyle {
    spacing: 10

    indicator: Rectangle {
        implicitWidth: 20
        implicitHeight: 20
        radius: 2
        color: Consts.colorForeground
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus || control.hovered ? Consts.colorAccent : Consts.colorDarkGrayText

        ColoredIcon {
            objectName: "checkMark"
            anchors.centerIn: parent
            sourceSize: Qt.size(14, 14)
            source: "qrc:/icons/img_check.png"
            color: control.pressed ? Qt.darker(Consts.colorAccent, 1.2) : Consts.colorAccent
            visible: control.checked
        }
    }

    label: TextCtl {
        text: control.text
        verticalAlignment: Text.AlignVCenter
    }
}
