// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2

// A thin scroll indicator for a Flickable, shown while the Flickable moves in its
// direction and faded out afterwards.
Item {
    id: root

    /// The Flickable it follows; default undefined.
    property var scrollArea
    /// Qt.Vertical or Qt.Horizontal; default Qt.Vertical.
    property int orientation: Qt.Vertical

    readonly property bool __vertical: orientation === Qt.Vertical
    readonly property real __length: __vertical ? height : width
    readonly property real __p: scrollArea ? (__vertical ? scrollArea.visibleArea.yPosition : scrollArea.visibleArea.xPosition) * __length : 0
    readonly property real __n: scrollArea ? (__vertical ? scrollArea.visibleArea.heightRatio : scrollArea.visibleArea.widthRatio) * __length : 0
    readonly property real __handleStart: __p > 2 ? __p : 2
    readonly property real __handleLength: __p > 3 ? Math.min(__n, Math.ceil(__length - 3 - __p)) : __n + __p

    implicitWidth: __vertical ? 6 : 0
    implicitHeight: __vertical ? 0 : 6
    opacity: 0

    Rectangle {
        objectName: "scrollHandle"
        x: root.__vertical ? 2 : root.__handleStart
        y: root.__vertical ? root.__handleStart : 2
        width: root.__vertical ? root.width - 4 : root.__handleLength
        height: root.__vertical ? root.__handleLength : root.height - 4
        color: "black"
        opacity: 0.3
    }

    states: State {
        name: "visible"
        when: root.scrollArea ? (root.__vertical ? root.scrollArea.movingVertically : root.scrollArea.movingHorizontally) : false

        PropertyChanges {
            target: root
            opacity: 1
        }
    }

    transitions: Transition {
        from: "visible"
        to: ""

        NumberAnimation {
            property: "opacity"
            duration: 600
        }
    }
}
