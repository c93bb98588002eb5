// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2

// What opens a page: screen readers see a page tab, and space, return and enter
// click it like the mouse. Its documents give it a face and Accessible.name.
Item {
    id: root

    /// Whether its page is the shown one; default false.
    property bool selected: false

    signal clicked()

    activeFocusOnTab: true

    Accessible.role: Accessible.PageTab
    Accessible.selectable: true
    Accessible.selected: selected
    Accessible.onPressAction: root.clicked()

    Keys.onSpacePressed: root.clicked()
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
}
