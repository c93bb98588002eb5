// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Controls 1.1
import QtQuick.Controls.Styles 1.1
import "../common/Constants.js" as Consts
import "../controls"

// Flat text buttons: grey faces, an accent face for the button that Return presses.
ButtonStyle {
    id: buttonStyle

    /// Marks the button that Return would press; default false.
    property bool defaultButton: false

    padding {
        top: 5
        bottom: 5
        left: 10
        right: 10
    }

    background: Rectangle {
        implicitWidth: 100
        implicitHeight: 35
        radius: Consts.cornerRadius
        border.width: control.activeFocus ? 2 : 0
        border.color: buttonStyle.defaultButton && control.activeFocus ? Qt.lighter(Consts.colorAccent) : Consts.colorAccent
        color: {
            if (!buttonStyle.defaultButton) {
                if (control.pressed)
                    return "#CFCFCF"
                if (control.hovered)
                    return "#F6F6F6"
                return "#F1F1F1"
            }
            if (control.pressed)
                return Qt.darker(Consts.colorAccent, 1.2)
            if (control.hovered)
                return Qt.lighter(Consts.colorAccent, 1.2)
            return Consts.colorAccent
        }
    }

    label: TextCtl {
        text: control.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.weight: Font.DemiBold
        font.pixelSize: Consts.baseFontPointSize
        color: buttonStyle.defaultButton ? "white" : "black"
    }
}
