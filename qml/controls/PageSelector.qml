// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2

// A stack of pages of which one is shown; switching fades the old page out and,
// after it, slides the new one in.
Item {
    id: root

    /// The pages; default empty.
    property list<Item> pages
    /// The pages as the default property.
    default property alias defaultPages: root.pages
    /// Index of the shown page; default 0.
    property int selectedPage: 0
    /// Milliseconds of each half of a switch; default 400.
    property int animationDuration: 400
    /// Logs the implicit size while true (debugging); default false.
    property bool logSize: false

    function __largest(name) {
        var result = 0
        for (var i = 0; i < pages.length; ++i) {
            var page = pages[i]
            if (logSize)
                console.log("<504caf0c>", page, page.implicitWidth, page.implicitHeight)
            result = Math.max(result, page[name])
        }
        return result
    }

    implicitWidth: __largest("implicitWidth")
    implicitHeight: __largest("implicitHeight")

    onImplicitWidthChanged: {
        if (logSize)
            console.log("<539f5a8c>", implicitWidth, implicitHeight)
    }
    onImplicitHeightChanged: {
        if (logSize)
            console.log("<539f5a8c>", implicitWidth, implicitHeight)
    }

    Repeater {
        model: root.pages.length

        PageSlot {
            selected: index === root.selectedPage
            animationDuration: root.animationDuration
            page: root.pages[index]
            hideWhenGone: true
        }
    }
}
