// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import Ondrix 1.0
import "controls"
import "common/Constants.js" as Consts
import "common/Kinds.js" as Kinds

// Side panel that stores the calculator's current calculation as a favorite
// under a category icon and a title.
SidePanel {
    id: root

    /// Categories offered (default Consts.stdFavModel).
    property var model: Consts.stdFavModel
    /// Calculation to store; set by the opener before popup() (default null).
    property var calc: null
    /// Title that will be stored (default the first category's title).
    property alias selectedCategory: editor.title
    /// Icon that will be stored (default the first category's icon).
    property alias selectedIcon: editor.icon

    signal accepted(int newFavIndex)

    /// Proposes a title of its own for `calc`'s kind ("Mortgage 2", "Loan 3": one
    /// more than the favorites of that kind, skipping titles in use) with that
    /// kind's icon, whatever the panel showed last time.
    function propose() {
        var kind = calc ? calc.kind : Kinds.list[0].name
        var titles = []
        var count = 0
        for (var i = 0; i < FavoritesModel.rowCount; ++i) {
            var item = FavoritesModel.getItem(i)
            titles.push(String(item.title))
            if (item.type === kind)
                ++count
        }
        var number = count + 1
        var pattern = qsTr("%1 %2").arg(Kinds.title(kind))
        while (titles.indexOf(pattern.arg(number)) >= 0)
            ++number
        editor.load(pattern.arg(number), Consts.favIconPath + Kinds.icon(kind))
    }

    function __add() {
        close()
        if (!calc) {
            console.warn("<8d2f61c3> No calculation to add to favorites")
            return
        }
        var index = FavoritesModel.addCalc(editor.title, selectedIcon, calc)
        accepted(index)
        GAnalytics.sendEvent("Favorites", "New favorite added")
    }

    title: qsTr("Add to favorites")

    onEnterPressed: __add()
    onPopupOpened: {
        editor.focusTitle()
        GAnalytics.sendAppview2("Favorites (add)")
    }

    content: FavoriteEditor {
        id: editor

        model: root.model
        acceptText: qsTr("Add")
        acceptName: "addButton"
        onAccepted: root.__add()
        onCanceled: root.close()
    }
}
