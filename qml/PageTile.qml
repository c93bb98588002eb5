// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.5
import "controls"
import "common/Constants.js" as Consts

// A square tile of the main page's column with a tinted icon.
PageButton {
    id: root

    /// Image URL of the icon; default "".
    property string icon: ""
    /// Name of the tile's page for screen readers; default "".
    property string title: ""
    /// Key sequence that clicks the tile, such as "Ctrl+1"; default "" (none).
    property alias shortcut: shortcut.sequence
    /// Colour of the tile's face, following its state.
    property alias color: face.color
    /// Corner radius of the face; default Consts.cornerRadius.
    property alias radius: face.radius

    width: 80
    height: 80
    Accessible.name: title

    Rectangle {
        id: face

        anchors.fill: parent
        color: Consts.colorHeader
        radius: Consts.cornerRadius
        border.width: root.activeFocus ? 2 : 0
        border.color: Consts.colorAccent
    }

    Shortcut {
        id: shortcut

        enabled: sequence !== ""
        onActivated: root.clicked()
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()

        ColoredIcon {
            id: tileIcon

            anchors.centerIn: parent
            source: root.icon
            color: Consts.colorDefaultIconColor
        }
    }

    states: [
        State {
            name: "selected"
            when: root.selected

            PropertyChanges {
                target: face
                color: "#FFFFFF"
            }
            PropertyChanges {
                target: tileIcon
                color: Consts.colorAccent
            }
        },
        State {
            name: "pressed"
            when: mouseArea.pressed && mouseArea.containsMouse

            PropertyChanges {
                target: face
                color: Consts.colorAccent
            }
            PropertyChanges {
                target: tileIcon
                color: "#fff"
            }
        }
    ]
}
