// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import Ondrix 1.0
import "../common/Utils.js" as Utils

// Reports when an item really becomes visible to the user, or stops being so;
// states that last less than 100 ms (the flips of a page switch) are not reported.
Item {
    id: root

    /// The watched item; default null (the helper's own parent is watched).
    property Item target: null
    /// The last reported visibility; default false.
    property bool targetVisible: false

    // Follows every visibility or parent change on the watched item's chain.
    // Parts of a page being built a little at a time may be without a parent for a
    // while; nobody sees them then.
    readonly property bool __visibleToUser: Utils.isItemVisibleToUser(target ? target : parent)
                                            && Tools.isInWindow(target ? target : parent)

    signal show()
    signal hide()

    on__VisibleToUserChanged: settleTimer.restart()
    onTargetVisibleChanged: {
        if (targetVisible)
            show()
        else
            hide()
    }
    Component.onCompleted: settleTimer.restart()

    Timer {
        id: settleTimer

        interval: 100
        onTriggered: root.targetVisible = root.__visibleToUser
    }
}
