// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Window 2.2

// Keeps the item with the active focus inside a Flickable's visible area: Tab into
// a field below the edge scrolls the field into view before anything is typed.
Item {
    id: root

    /// The Flickable kept in step; default null.
    property Flickable flickable: null
    /// Room kept above and below the focused item; default 10.
    property real margin: 10

    readonly property Item __focused: Window.activeFocusItem

    /// Scrolls the flickable the least that shows the item whole, or its top when it is
    /// taller than the view; nothing happens for items outside the flickable.
    function reveal(item) {
        if (item)
            revealArea(item, 0, item.height)
    }

    /// Scrolls the flickable the least that shows the part of the item from y down
    /// over height, as reveal() does for the whole item.
    function revealArea(item, y, height) {
        var f = flickable
        if (!item || !f || !f.visible || item === f)
            return
        var it = item
        while (it && it !== f.contentItem)
            it = it.parent
        if (!it)
            return
        var r = item.mapToItem(f.contentItem, 0, y, item.width, height)
        var y = f.contentY
        if (r.y + r.height + margin > y + f.height)
            y = r.y + r.height + margin - f.height
        if (r.y - margin < y)
            y = r.y - margin
        // The content may still be growing towards its laid-out height.
        var bottom = Math.max(f.contentHeight, f.contentItem.childrenRect.height) - f.height
        y = Math.max(f.originY, Math.min(y, f.originY + bottom))
        if (y !== f.contentY) {
            f.cancelFlick()
            f.contentY = y
        }
    }

    // Once the item has its place: a list lays out its new current item afterwards.
    on__FocusedChanged: Qt.callLater(function() { root.reveal(root.__focused) })
}
