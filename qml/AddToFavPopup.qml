import QtQuick 2.2
import QtQuick.Controls 1.1
import QtQuick.Layouts 1.1
import Ondrix 1.0
import "controls"
import "styles"
import "common/Constants.js" as Consts

// Side panel that stores the calculator's current calculation as a favorite
// under a category icon and a title.
SidePanel {
    id: root

    /// Categories offered (default Consts.stdFavModel).
    property var model: Consts.stdFavModel
    /// Calculation to store; set by the opener before popup() (default null).
    property var calc: null
    /// Title that will be stored (default the first category's title).
    property alias selectedCategory: titleEdit.text
    /// Icon that will be stored (default the first category's icon).
    property string selectedIcon: model.length > 0 ? model[0].icon : ""

    // Title of the category chosen last; a title still equal to it was not typed.
    property string __categoryTitle: model.length > 0 ? model[0].title : ""

    signal accepted(int newFavIndex)

    function __categoryChosen(index) {
        if (index < 0 || index >= model.length)
            return
        // Choosing an icon keeps a title of the user's own.
        if (titleEdit.text === "" || titleEdit.text === __categoryTitle)
            titleEdit.text = model[index].title
        __categoryTitle = model[index].title
        selectedIcon = model[index].icon
    }

    function __add() {
        close()
        if (!calc) {
            console.warn("<8d2f61c3> No calculation to add to favorites")
            return
        }
        var index = FavoritesModel.addCalc(titleEdit.text, selectedIcon, calc)
        accepted(index)
        GAnalytics.sendEvent("Favorites", "New favorite added")
    }

    title: qsTr("Add to favorites")

    onEnterPressed: __add()
    onPopupOpened: {
        titleEdit.forceActiveFocus()
        GAnalytics.sendAppview2("Favorites (add)")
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
                    activeFocusOnTab: true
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

                // Focus frame, drawn over the rows.
                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.color: Consts.colorAccent
                    border.width: categoryList.activeFocus ? 2 : 0
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 10

                Button {
                    objectName: "addButton"
                    text: qsTr("Add")
                    activeFocusOnTab: true
                    style: W8DefaultButtonStyle {
                        defaultButton: true
                    }
                    onClicked: root.__add()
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
