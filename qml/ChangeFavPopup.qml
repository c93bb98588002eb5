import QtQuick 2.2
import QtQuick.Controls 1.1
import QtQuick.Layouts 1.1
import Ondrix 1.0
import "controls"
import "styles"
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
    property alias selectedCategory: titleEdit.text
    /// The new icon (default the first category's icon).
    property string selectedIcon: model.length > 0 ? model[0].icon : ""

    // Title of the category chosen last; a title still equal to it was not typed.
    property string __categoryTitle: model.length > 0 ? model[0].title : ""

    signal accepted()

    function __categoryChosen(index) {
        if (index < 0 || index >= model.length)
            return
        // Choosing an icon keeps a title of the user's own.
        if (titleEdit.text === "" || titleEdit.text === __categoryTitle)
            titleEdit.text = model[index].title
        __categoryTitle = model[index].title
        selectedIcon = model[index].icon
    }

    function __loadFavorite() {
        var favorite = FavoritesModel.getItem(currentIndex)
        var icon = favorite.icon !== undefined ? String(favorite.icon) : ""
        var categoryIndex = Utils.findIf(model, function(category) { return category.icon === icon })
        if (categoryIndex >= 0)
            categoryList.currentIndex = categoryIndex
        // The row may be current already and then reports no change: set the icon here.
        // An icon no category offers stays unless the user picks one.
        var row = model[Math.max(categoryList.currentIndex, 0)]
        selectedIcon = icon !== "" ? icon : (row ? row.icon : "")
        __categoryTitle = categoryIndex >= 0 ? model[categoryIndex].title : ""
        titleEdit.text = favorite.title !== undefined ? String(favorite.title) : ""
    }

    function __change() {
        close()
        accepted()
        GAnalytics.sendEvent("ChangeFav", "Change favorite")
        FavoritesModel.changeItem(currentIndex, titleEdit.text, selectedIcon)
    }

    title: qsTr("Change favorite")

    onPopupOpened: {
        __loadFavorite()
        titleEdit.forceActiveFocus()
        GAnalytics.sendAppview2("Favorites (change)")
    }

    content: Item {
        implicitWidth: 500
        implicitHeight: form.implicitHeight

        ColumnLayout {
            id: form

            anchors.fill: parent
            spacing: 20

            LineEdit {
                id: titleEdit
                objectName: "titleEdit"
                Layout.fillWidth: true
                text: root.model.length > 0 ? root.model[0].title : ""
                font.pixelSize: Consts.baseFontPointSize
                focus: true
            }

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 280
                implicitHeight: 280

                ListView {
                    id: categoryList
                    objectName: "categoryList"
                    anchors.fill: parent
                    clip: true
                    activeFocusOnTab: false
                    boundsBehavior: Flickable.DragOverBounds
                    model: root.model
                    onCurrentIndexChanged: root.__categoryChosen(currentIndex)

                    delegate: ListViewItem {
                        id: categoryRow

                        contentTemplate: Component {
                            Item {
                                implicitHeight: Math.max(categoryIcon.height, categoryTitle.implicitHeight) + 10

                                ColoredIcon {
                                    id: categoryIcon
                                    anchors.left: parent.left
                                    anchors.leftMargin: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 24
                                    height: 24
                                    sourceSize: Qt.size(24, 24)
                                    source: modelData.icon
                                    color: categoryRow.current ? "white" : Consts.colorAccent
                                }

                                TextCtl {
                                    id: categoryTitle
                                    anchors.left: categoryIcon.right
                                    anchors.leftMargin: 10
                                    anchors.right: parent.right
                                    anchors.rightMargin: 10
                                    anchors.verticalCenter: parent.verticalCenter
                                    elide: Text.ElideRight
                                    text: modelData.title
                                    color: categoryRow.current ? "white" : "black"
                                }
                            }
                        }
                    }
                }

                ScrollBar {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    scrollArea: categoryList
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 10

                Button {
                    objectName: "changeButton"
                    text: qsTr("Change")
                    activeFocusOnTab: true
                    style: W8DefaultButtonStyle {
                        defaultButton: true
                    }
                    onClicked: root.__change()
                }

                Button {
                    objectName: "cancelButton"
                    text: qsTr("Cancel")
                    activeFocusOnTab: true
                    style: W8DefaultButtonStyle {}
                    onClicked: root.close()
                }
            }
        }
    }
}
