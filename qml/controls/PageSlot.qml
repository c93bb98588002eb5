// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2

// The place of one page in a page switcher: the page shows through an appear effect
// while it is selected, and the focus leaves it when another page is chosen.
FocusScope {
    id: root

    /// Whether this page is the shown one; default false.
    property bool selected: false
    /// The page item; default null.
    property alias page: __effect.content
    /// How far right of its place the page starts when it appears; default 60.
    property alias shiftValue: __effect.shiftValue
    /// Duration of the show animation, and the pause before it, in ms; default 400.
    property alias animationDuration: __effect.showAnimationDuration
    /// Whether the effect itself is hidden once its page has gone; default false.
    property bool hideWhenGone: false

    anchors.fill: parent
    onSelectedChanged: {
        if (!selected)
            focus = false
    }

    PageAppearEffect {
        id: __effect

        anchors.fill: parent
        contentVisible: root.selected
        pauseBeforeAppear: showAnimationDuration
        visible: !root.hideWhenGone || !completelyInvisible
    }
}
