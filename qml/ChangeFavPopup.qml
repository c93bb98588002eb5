// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import Ondrix 1.0
import "controls"
import "common/Constants.js" as Consts

// Side panel that gives an existing favorite a new title and category icon.
SidePanel {
    id: root

    /// Categories offered (default Consts.stdFavModel).
    property var model: Consts.stdFavModel
    /// Index of the favorite to change; set by the opener before popup() (default 0).
    property int currentIndex: 0
    /// The new title (default the first category's title).
    property alias selectedCategory: editor.title
    /// The new icon (default the first category's icon).
    property alias selectedIcon: editor.icon

    signal accepted()

    function __loadFavorite() {
        var favorite = FavoritesModel.getItem(currentIndex)
        editor.load(favorite.title !== undefined ? String(favorite.title) : "",
                    favorite.icon !== undefined ? String(favorite.icon) : "")
    }

    function __change() {
        close()
        accepted()
        GAnalytics.sendEvent("ChangeFav", "Change favorite")
        FavoritesModel.changeItem(currentIndex, editor.title, selectedIcon)
    }

    title: qsTr("Change favorite")

    onPopupOpened: {
        __loadFavorite()
        editor.focusTitle()
        GAnalytics.sendAppview2("Favorites (change)")
    }

    content: FavoriteEditor {
        id: editor

        model: root.model
        acceptText: qsTr("Change")
        acceptName: "changeButton"
        listTakesFocus: false
        onAccepted: root.__change()
        onCanceled: root.close()
    }
}
