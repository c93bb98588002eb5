// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2

// A ComboBoxBase with a list of items that unfolds over it.
ComboBoxBase {
    id: root

    /// The items: an array of objects or a list model, each with a `text`; default [].
    property var items: []
    /// Index of the chosen item; default -1.
    property alias currentIndex: list.currentIndex
    /// The chosen item, or null when currentIndex is out of range (derived).
    readonly property var currentItem: currentIndex >= 0 && currentIndex < itemCount ? getItem(currentIndex) : null
    /// Number of items (derived).
    readonly property int itemCount: !items ? 0 : items.count !== undefined ? items.count : items.length

    function getItem(i) {
        return typeof items.get === "function" ? items.get(i) : items[i]
    }

    text: currentItem && currentItem.text !== undefined ? currentItem.text : ""
    dropdownWidth: list.implicitWidth

    onDropdown: list.popupList(root, border.width, border.width)

    DropdownList {
        id: list

        model: root.items
        listWidth: root.width
        itemHorizPadding: root.horizPadding
        itemVertPadding: root.vertPadding
        font: root.font
    }
}
