// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2

// A busy indicator: five dots that rush in, crawl through the middle and rush out,
// 200 ms apart, for as long as the strip is visible.
Item {
    id: root

    /// Colour of the dots; default "white".
    property color dotColor: "white"
    /// Diameter of the dots; default 5.
    property real dotSize: 5

    implicitWidth: 400
    implicitHeight: 10
    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTr("Busy")

    Repeater {
        model: 5

        Rectangle {
            id: dot

            x: -root.dotSize
            y: (root.height - height) / 2
            width: root.dotSize
            height: root.dotSize
            radius: root.dotSize / 2
            color: root.dotColor
            visible: x > 0 && x < root.width - 1

            SequentialAnimation {
                running: root.visible
                loops: Animation.Infinite

                PropertyAction {
                    target: dot
                    property: "x"
                    value: -root.dotSize
                }
                PauseAnimation {
                    duration: 200 * index
                }
                NumberAnimation {
                    target: dot
                    property: "x"
                    from: -root.dotSize
                    to: root.width
                    duration: 2000
                    easing.type: Easing.Bezier
                    easing.bezierCurve: [0, 0.7, 1, 0.3, 1, 1]
                }
                PauseAnimation {
                    duration: 2000 - 200 * index
                }
            }
        }
    }
}
