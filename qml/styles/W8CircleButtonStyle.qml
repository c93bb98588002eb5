// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Controls 1.1
import QtQuick.Controls.Styles 1.1
import Ondrix 1.0
import "../common/Constants.js" as Consts

// Round icon buttons: an accent ring, filled while pressed or checked, with the
// icon tinted to match.
ButtonStyle {
    id: buttonStyle

    /// Size the icon is drawn at when both sides are set; default invalid (-1 x -1).
    property size iconSize: Qt.size(-1, -1)
    /// Draw the icon at the button's size; default false.
    property bool scaleToButton: false

    padding {
        top: 0
        bottom: 0
        left: 0
        right: 0
    }

    background: Rectangle {
        implicitWidth: 30
        implicitHeight: 30
        radius: Math.min(width, height) / 2
        border.width: 2
        border.color: {
            if (control.activeFocus)
                return Qt.lighter(Consts.colorAccent)
            if (control.hovered && !control.pressed && !control.checked)
                return Qt.lighter(Consts.colorAccent, 1.2)
            return Consts.colorAccent
        }
        color: {
            if (control.pressed && control.checked)
                return Qt.darker(Consts.colorAccent, 1.2)
            if (control.pressed || control.checked)
                return Consts.colorAccent
            return "transparent"
        }

        // The keyboard focus: a second ring just outside the button.
        Rectangle {
            objectName: "focusMark"
            anchors.fill: parent
            anchors.margins: -4
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: Consts.colorAccent
            visible: control.activeFocus
        }
    }

    label: Item {
        readonly property bool __sized: buttonStyle.iconSize.width >= 0 && buttonStyle.iconSize.height >= 0

        implicitWidth: buttonStyle.scaleToButton ? 0 : icon.width
        implicitHeight: buttonStyle.scaleToButton ? 0 : icon.height

        Image {
            id: icon

            readonly property color tint: {
                if (control.pressed || control.checked)
                    return "white"
                if (control.hovered)
                    return Qt.lighter(Consts.colorAccent, 1.2)
                return Consts.colorAccent
            }

            anchors.centerIn: parent
            width: buttonStyle.scaleToButton ? control.width : parent.__sized ? buttonStyle.iconSize.width : implicitWidth
            height: buttonStyle.scaleToButton ? control.height : parent.__sized ? buttonStyle.iconSize.height : implicitHeight
            sourceSize: buttonStyle.scaleToButton ? Qt.size(control.width, control.height)
                                            : parent.__sized ? buttonStyle.iconSize : undefined
            // Tinted once per colour and shared, not through a live effect per button.
            source: TintedIcons.url(control.iconSource, tint)
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
    }
}
