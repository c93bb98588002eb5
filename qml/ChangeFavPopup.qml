import QtQuick 2.2
import Ondrix 1.0
import "controls"
import "common/Constants.js" as Consts
import "common/Utils.js" as Utils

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
        var icon = favorite.icon !== undefined ? String(favorite.icon) : ""
        var categoryIndex = Utils.findIf(model, function(category) { return category.icon === icon })
        if (categoryIndex >= 0)
            editor.currentIndex = categoryIndex
        else if (icon !== "")
            selectedIcon = icon // an icon no category offers stays unless the user picks one
        editor.title = favorite.title !== undefined ? String(favorite.title) : ""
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
