// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import "../common/Constants.js" as Consts

// A rounded card with a row of tabs on top and the selected page below.
Rectangle {
    id: root

    /// Height of the tab row; default Consts.commonHeaderHeight.
    property int headerHeight: Consts.commonHeaderHeight
    /// Index of the shown page; default 0.
    property int selectedPage: 0
    /// The pages (Page elements); default empty.
    property list<QtObject> pages
    /// The pages as the default property.
    default property alias defaultPages: root.pages

    implicitWidth: 300
    implicitHeight: 400
    radius: Consts.cornerRadius
    color: Consts.colorForeground

    Item {
        id: header

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: root.headerHeight
        clip: true

        Rectangle {
            width: parent.width
            height: root.headerHeight + root.radius
            radius: root.radius
            color: Consts.colorHeader
        }

        Row {
            Repeater {
                model: root.pages.length

                PageTab {
                    objectName: "pageTab" + index
                    width: root.width / root.pages.length
                    height: root.headerHeight
                    radius: root.radius
                    selected: index === root.selectedPage
                    text: root.pages[index].title
                    icon: root.pages[index].icon
                    onClicked: root.selectedPage = index
                }
            }
        }
    }

    Item {
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        Repeater {
            model: root.pages.length

            PageSlot {
                selected: index === root.selectedPage
                shiftValue: 0
                page: root.pages[index].body
            }
        }
    }
}
