// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import "../common/Constants.js" as Consts

// A wheel: a vertical list whose current row always sits in a highlighted band in
// the middle. Turned by dragging, by the mouse wheel or with Up and Down.
FocusScope {
    id: root

    /// Height of each row and of the band; default 20.
    property real highlightHeight: 20
    /// Font of the rows; default pixel size 15.
    property font font: Qt.font({ pixelSize: 15 })
    /// Colour of the band; default Consts.colorAccent.
    property color highlightColor: Consts.colorAccent
    /// The rows, each showing its `text` role; default 64 plain rows.
    property alias model: list.model
    /// Index of the row in the band.
    property alias currentIndex: list.currentIndex
    /// Name of the wheel for screen readers; default "".
    property string accessibleName: ""

    signal selected()

    // A wheel that comes into view shows its current row in the band at once
    // instead of scrolling there.
    onVisibleChanged: {
        if (visible && list.currentIndex >= 0)
            list.positionViewAtIndex(list.currentIndex, ListView.SnapPosition)
    }

    Rectangle {
        objectName: "spinnerBand"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: root.highlightHeight
        color: root.highlightColor
    }

    ListView {
        id: list

        objectName: "spinnerList"
        anchors.fill: parent
        clip: true
        focus: true
        model: 64
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: (height - root.highlightHeight) / 2
        preferredHighlightEnd: (height - root.highlightHeight) / 2
        highlightMoveDuration: 200
        Accessible.role: Accessible.List
        Accessible.name: root.accessibleName

        delegate: Item {
            width: list.width
            height: root.highlightHeight

            TextCtl {
                anchors.centerIn: parent
                text: typeof model !== "undefined" && model.text !== undefined ? model.text : ""
                color: parent.ListView.isCurrentItem ? "white" : "black"
                font: root.font
                Accessible.role: Accessible.ListItem
                Accessible.selectable: true
                Accessible.selected: parent.ListView.isCurrentItem
            }

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (index === list.currentIndex)
                        root.selected()
                    else
                        list.currentIndex = index
                }
            }
        }
    }

    // Takes the wheel itself (one row per event) and lets every press through.
    MouseArea {
        anchors.fill: list
        acceptedButtons: Qt.AllButtons
        onPressed: mouse.accepted = false
        onWheel: {
            if (wheel.angleDelta.y < 0)
                list.incrementCurrentIndex()
            else if (wheel.angleDelta.y > 0)
                list.decrementCurrentIndex()
            wheel.accepted = true
        }
    }
}
