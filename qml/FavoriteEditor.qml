// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Controls 1.1
import QtQuick.Layouts 1.1
import "controls"
import "styles"
import "common/Constants.js" as Consts
import "common/Utils.js" as Utils

// The form of the favorite panels: a title field, the list of categories (choosing
// one takes its title and icon) and the accept and cancel buttons.
Item {
    id: root

    /// Categories offered; default Consts.stdFavModel.
    property var model: Consts.stdFavModel
    /// The title in the field; default the first category's title.
    property alias title: titleEdit.text
    /// The chosen icon; default the first category's icon.
    property string icon: model.length > 0 ? model[0].icon : ""
    /// The category chosen in the list; default 0.
    property alias currentIndex: categoryList.currentIndex
    /// Whether Tab reaches the category list (a frame then shows its focus); default true.
    property alias listTakesFocus: categoryList.activeFocusOnTab
    /// Text of the accept button; default "".
    property alias acceptText: acceptButton.text
    /// Object name of the accept button; default "acceptButton".
    property alias acceptName: acceptButton.objectName

    // Title of the category chosen last; a title still equal to it was not typed.
    property string __categoryTitle: model.length > 0 ? model[0].title : ""

    signal accepted()
    signal canceled()

    /// Gives the title field the keyboard focus.
    function focusTitle() {
        titleEdit.forceActiveFocus()
    }

    /// Shows a stored favorite: selects the category of `favoriteIcon` when one has it,
    /// keeps an icon no category offers, and puts `favoriteTitle` into the field.
    function load(favoriteTitle, favoriteIcon) {
        var index = Utils.findIf(model, function(category) { return category.icon === favoriteIcon })
        if (index >= 0)
            categoryList.currentIndex = index
        // The row may be current already and then reports no change: set the icon here.
        var row = model[Math.max(categoryList.currentIndex, 0)]
        icon = favoriteIcon !== "" ? favoriteIcon : (row ? row.icon : "")
        __categoryTitle = index >= 0 ? model[index].title : ""
        titleEdit.text = favoriteTitle
    }

    function __categoryChosen(index) {
        if (index < 0 || index >= model.length)
            return
        // Choosing an icon keeps a title of the user's own.
        if (titleEdit.text === "" || titleEdit.text === __categoryTitle)
            titleEdit.text = model[index].title
        __categoryTitle = model[index].title
        icon = model[index].icon
    }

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
            accessibleName: qsTr("Title")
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
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Category")
                onCurrentIndexChanged: root.__categoryChosen(currentIndex)

                delegate: ListViewItem {
                    id: categoryRow

                    accessibleName: modelData.title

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
                visible: root.listTakesFocus
                color: "transparent"
                border.color: Consts.colorAccent
                border.width: categoryList.activeFocus ? 2 : 0
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 10

            Button {
                id: acceptButton
                objectName: "acceptButton"
                activeFocusOnTab: true
                style: W8DefaultButtonStyle {
                    defaultButton: true
                }
                onClicked: root.accepted()
            }

            Button {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                activeFocusOnTab: true
                style: W8DefaultButtonStyle {}
                onClicked: root.canceled()
            }
        }
    }
}
