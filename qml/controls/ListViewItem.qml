// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import "../common/Constants.js" as Consts

// The base of the list delegates: a row with a replaceable background and content
// that makes itself the list's current row when clicked.
Item {
    id: root

    /// Cursor over the row; default the arrow.
    property alias cursorShape: mouseArea.cursorShape
    /// Whether a click makes the row current; default true.
    property bool selectable: true
    /// The row's background; default a rectangle in the row's state colour holding the content.
    property Component backgroundTemplate: __standardBackground
    /// The row's content inside the standard background; default the item's title.
    property Component contentTemplate: __standardContent
    /// The row's model index (derived).
    readonly property int index: typeof model !== "undefined" && model !== null && model.index !== undefined ? model.index : -1
    /// The list that holds the row (derived).
    readonly property var view: ListView.view
    /// Whether the row is the list's current row (derived).
    readonly property bool current: ListView.isCurrentItem
    /// The row's data: the element of an array model, else the model roles (derived).
    readonly property var item: typeof modelData !== "undefined" && modelData !== null && typeof modelData === "object" ? modelData : (typeof model !== "undefined" ? model : null)
    /// Whether the mouse is pressed inside the row (derived).
    readonly property bool pressed: mouseArea.pressed && mouseArea.containsMouse
    /// What a screen reader reads for the row; default the item's title.
    property string accessibleName: item && item.title !== undefined ? String(item.title) : ""

    signal clicked()
    signal doubleClicked()

    /// Makes the row current, when it can be, and reports a click, as a click on it does.
    function click() {
        if (root.selectable && root.view)
            root.view.currentIndex = root.index
        root.clicked()
    }

    width: view ? view.width : implicitWidth
    height: background.height

    Accessible.role: Accessible.ListItem
    Accessible.name: accessibleName
    Accessible.selectable: selectable
    Accessible.selected: current
    Accessible.onPressAction: click()

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        onClicked: root.click()
        onDoubleClicked: root.doubleClicked()
    }

    Loader {
        id: background

        width: root.width
        sourceComponent: root.backgroundTemplate
    }

    Component {
        id: __standardBackground

        Rectangle {
            height: contentLoader.item ? contentLoader.item.implicitHeight : 0
            color: root.current ? Consts.colorAccent
                                : root.pressed ? Qt.darker(Consts.colorForeground, 1.2) : "transparent"
            scale: root.pressed ? 0.98 : 1

            Behavior on scale {
                NumberAnimation {
                    duration: 200
                    easing.type: Easing.OutCubic
                }
            }

            Loader {
                id: contentLoader

                anchors.fill: parent
                sourceComponent: root.contentTemplate
            }
        }
    }

    Component {
        id: __standardContent

        Item {
            implicitHeight: title.implicitHeight + 20

            TextCtl {
                id: title

                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                anchors.topMargin: 10
                anchors.bottomMargin: 10
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: root.item && root.item.title !== undefined ? root.item.title : ""
                color: root.current ? "white" : "black"
            }
        }
    }
}
