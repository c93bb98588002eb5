// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2

// Makes a held button click repeatedly: once after firstClickPause, then every
// nextClickPause until it is released. The button's own click on release comes on top.
QtObject {
    id: root

    /// The button to repeat; default none.
    property var button: null
    /// Milliseconds from the press to the first repeated click; default 400.
    property int firstClickPause: 400
    /// Milliseconds between the following clicks; default 50.
    property int nextClickPause: 50

    property Timer __firstTimer: Timer {
        interval: root.firstClickPause
        onTriggered: {
            root.button.clicked()
            root.__nextTimer.start()
        }
    }

    property Timer __nextTimer: Timer {
        interval: root.nextClickPause
        repeat: true
        onTriggered: root.button.clicked()
    }

    property Connections __buttonWatch: Connections {
        target: root.button

        function onPressedChanged() {
            if (root.button.pressed) {
                root.__firstTimer.restart()
            } else {
                root.__firstTimer.stop()
                root.__nextTimer.stop()
            }
        }
    }
}
