// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1

// Lets the anchor margins of its one child count inside a layout: the wrapper is
// as large as the child plus those margins, and the child fills it with them.
Item {
    id: root

    /// The wrapped item (default property); default null.
    default property Item layoutItem: null

    readonly property real __marginsH: layoutItem ? layoutItem.anchors.leftMargin + layoutItem.anchors.rightMargin : 0
    readonly property real __marginsV: layoutItem ? layoutItem.anchors.topMargin + layoutItem.anchors.bottomMargin : 0

    implicitWidth: layoutItem ? layoutItem.implicitWidth + __marginsH : 0
    implicitHeight: layoutItem ? layoutItem.implicitHeight + __marginsV : 0
    width: implicitWidth
    height: implicitHeight
    Layout.minimumWidth: layoutItem ? layoutItem.Layout.minimumWidth + __marginsH : 0
    Layout.minimumHeight: layoutItem ? layoutItem.Layout.minimumHeight + __marginsV : 0

    onLayoutItemChanged: {
        if (layoutItem)
            layoutItem.parent = root
    }
    Component.onCompleted: {
        if (layoutItem)
            layoutItem.anchors.fill = root
    }
}
