// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Controls 1.1
import QtQuick.Controls.Styles 1.1

// Scroll views with the look of the program's ScrollBar: no frame, no arrows, a thin
// dark handle on a transparent track.
ScrollViewStyle {
    transientScrollBars: false
    frame: Item {}
    corner: Item {}
    incrementControl: Item {}
    decrementControl: Item {}
    scrollBarBackground: Item {
        implicitWidth: 6
        implicitHeight: 6
    }
    handle: Item {
        implicitWidth: 6
        implicitHeight: 6

        Rectangle {
            objectName: "scrollHandle"
            anchors.fill: parent
            anchors.margins: 2
            color: "black"
            opacity: 0.3
        }
    }
}
