// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import "controls"

// The rows of a calculator form, one under the other, scrolling when they are taller
// than the page; Tab into a row below the edge scrolls it into view.
Item {
    id: root

    /// The rows, top to bottom (default property).
    default property alias rows: __column.data
    /// The Flickable that scrolls the rows.
    readonly property alias flickable: __flick

    Flickable {
        id: __flick

        objectName: "formFlickable"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: __column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: __column

            width: __flick.width
            spacing: 0
        }
    }

    FocusScroller {
        flickable: __flick
    }

    ScrollBar {
        anchors.top: __flick.top
        anchors.bottom: __flick.bottom
        anchors.right: __flick.right
        scrollArea: __flick
    }
}
