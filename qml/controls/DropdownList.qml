// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.7
import Ondrix 1.0
import "../common/Constants.js" as Consts

// The list of a ComboBox: unfolds from its box so that the current row lies over
// it, chooses on click or Return and folds back on Escape or a click outside.
Popup {
    id: root

    /// The items, an array or a list model; each row shows its `text`.
    property var model
    /// Width of the list; default 0.
    property int listWidth: 0
    /// The chosen row; default -1.
    property int currentIndex: -1
    /// Another name of currentIndex.
    property alias currentIndex2: root.currentIndex
    /// Space left and right of a row's text; default 10.
    property int itemHorizPadding: 10
    /// Space above and below a row's text; default 10.
    property int itemVertPadding: 10
    /// Row height hint, not used by the layout; default 20.
    property real itemHeight: 20
    /// Whether the keys start on the first row, marked, when no row is chosen (a menu
    /// keeps none); default false: a list with no choice opens with no current row.
    property bool keysStartOnFirstRow: false
    /// Font of the rows; default pixel size 15 in the base family.
    property font font: Qt.font({ family: Consts.fontBase ? Consts.fontBase : "", pixelSize: 15 })

    readonly property int __border: 2
    property Item __target: null
    property real __targetTop: 0
    property real __targetHeight: 0
    property real __listTop: 0
    // 0 folded onto the box, 1 unfolded.
    property real __openFactor: 0
    // Rows measured so far. A page built a little at a time builds the rows after the
    // count has changed, and the width must follow them.
    property int __measuredRows: 0

    function popupList(targetControl, targetX, targetY) {
        __target = targetControl
        // Placed where it will be drawn: a list whose page was put into the window
        // after it was built moves over the window only now.
        __moveToTop()
        var pos = targetControl.mapToItem(root, targetX - __border, targetY - __border)
        __targetTop = pos.y
        __targetHeight = targetControl.height
        listView.currentIndex = currentIndex >= 0 || !keysStartOnFirstRow ? currentIndex
                                                                           : (listView.count > 0 ? 0 : -1)
        var current = currentIndex >= 0 && listView.currentIndex >= 0 ? listView.currentItem : null
        var delta = current ? -current.y : 0
        __listTop = __placeList(pos.y + delta)
        listBox.x = pos.x
        popup()
        __openFactor = 1
        listView.forceActiveFocus()
    }

    // A list that would leave the window is moved into it; the current row then
    // no longer lies exactly over the box.
    function __placeList(top) {
        var full = listView.height + 2 * __border
        if (height <= 0 || full > height)
            return top
        return Math.max(0, Math.min(top, height - full))
    }

    function __choose() {
        currentIndex = listView.currentIndex
        close()
    }

    function __rowText(data, roles) {
        if (data !== undefined && data !== null && typeof data === "object" && data.text !== undefined)
            return String(data.text)
        if (roles && roles.text !== undefined)
            return String(roles.text)
        if (typeof data === "string")
            return data
        return ""
    }

    function __widestRow() {
        var widest = 0
        for (var i = 0; i < measure.count && __measuredRows > 0; ++i) {
            var row = measure.itemAt(i)
            if (row)
                widest = Math.max(widest, row.implicitWidth + 2 * itemHorizPadding)
        }
        return widest
    }

    backgroundVisible: false
    closingDuration: 150
    z: 1000
    implicitWidth: __widestRow() + 2 * __border

    onPopupClosing: __openFactor = 0

    Behavior on __openFactor {
        NumberAnimation {
            duration: 150
            easing.type: Easing.OutCubic
        }
    }

    // Measures every row's text, also rows the list has not created yet.
    Item {
        visible: false

        Repeater {
            id: measure

            model: root.model

            onItemAdded: ++root.__measuredRows
            onItemRemoved: --root.__measuredRows

            TextCtl {
                text: root.__rowText(typeof modelData !== "undefined" ? modelData : undefined,
                                     typeof model !== "undefined" ? model : null)
                font: root.font
            }
        }
    }

    Rectangle {
        id: listBox

        objectName: "dropdownBox"
        y: root.__targetTop - (root.__targetTop - root.__listTop) * root.__openFactor
        width: root.listWidth
        height: root.__targetHeight + (listView.height + 2 * root.__border - root.__targetHeight) * root.__openFactor
        color: Consts.colorForeground
        border.width: root.__border
        border.color: Consts.colorAccent
        clip: true

        MouseArea {
            anchors.fill: parent
        }

        ListView {
            id: listView

            objectName: "dropdownListView"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: root.__border
            anchors.rightMargin: root.__border
            anchors.topMargin: -(listBox.y - root.__listTop) + root.__border
            height: contentHeight
            interactive: false
            keyNavigationEnabled: true
            Accessible.role: Accessible.List
            Accessible.name: root.__target ? root.__target.Accessible.name : ""
            highlightFollowsCurrentItem: false
            currentIndex: -1
            model: root.model

            Keys.onReturnPressed: root.__choose()
            Keys.onEnterPressed: root.__choose()
            Keys.onEscapePressed: root.close()

            delegate: Rectangle {
                objectName: "dropdownRow" + index
                width: listView.width
                height: rowText.implicitHeight + 2 * root.itemVertPadding
                implicitWidth: rowText.implicitWidth + 2 * root.itemHorizPadding
                color: rowMouse.pressed ? Consts.colorDelimiterLine
                                        : ListView.isCurrentItem ? Consts.colorAccent : "transparent"
                Accessible.role: Accessible.ListItem
                Accessible.name: rowText.text
                Accessible.selectable: true
                Accessible.selected: ListView.isCurrentItem
                Accessible.onPressAction: {
                    listView.currentIndex = index
                    root.__choose()
                }

                TextCtl {
                    id: rowText

                    anchors.fill: parent
                    anchors.leftMargin: root.itemHorizPadding
                    anchors.rightMargin: root.itemHorizPadding
                    anchors.topMargin: root.itemVertPadding
                    anchors.bottomMargin: root.itemVertPadding
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    text: root.__rowText(typeof modelData !== "undefined" ? modelData : undefined,
                                         typeof model !== "undefined" ? model : null)
                    color: parent.ListView.isCurrentItem ? "white" : "black"
                    font: root.font
                    Accessible.ignored: true
                }

                // The keys' row, as on the other lists: a dark ring with a white one inside.
                FocusMark {
                    innerRing: true
                    visible: parent.ListView.isCurrentItem && listView.activeFocus
                }

                MouseArea {
                    id: rowMouse

                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    onClicked: {
                        listView.currentIndex = index
                        root.__choose()
                    }
                }
            }
        }
    }
}
