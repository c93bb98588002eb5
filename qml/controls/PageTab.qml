// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import "../common/Constants.js" as Consts

// One tab of a PageControl: a face with rounded top corners that joins the page
// below it through two concave fillets while selected.
PageButton {
    id: root

    /// Label; default "Tab".
    property string text: qsTr("Tab")
    /// Image URL of the icon; default the mortgage tab's icon.
    property string icon: "qrc:/icons/tab_mortgage.png"
    /// Icon and label colour when selected; default "#FF8022".
    property color selectedColor: "#FF8022"
    /// Icon and label colour otherwise; default Consts.colorDefaultIconColor.
    property color unselectedColor: Consts.colorDefaultIconColor
    /// Corner radius; default Consts.cornerRadius.
    property real radius: Consts.cornerRadius
    /// The colour icon and label are drawn in (derived).
    readonly property color currentColor: selected ? selectedColor : unselectedColor

    implicitWidth: 100
    implicitHeight: Consts.commonHeaderHeight
    Accessible.name: text

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width + 2 * root.radius
        height: root.height
        clip: true

        Rectangle {
            id: face

            x: root.radius
            width: root.width
            height: root.height + root.radius
            radius: root.radius
            color: root.selected ? Consts.colorForeground : "transparent"

            ColumnLayout {
                anchors.horizontalCenter: parent.horizontalCenter
                y: (root.height - height) / 2

                ColoredIcon {
                    Layout.alignment: Qt.AlignHCenter
                    source: root.icon
                    color: root.currentColor
                    visible: root.icon !== ""
                }

                TextCtl {
                    Layout.alignment: Qt.AlignHCenter
                    text: root.text
                    font.pixelSize: 12
                    color: root.currentColor
                    Accessible.ignored: true
                }
            }
        }

        // The two fillets: white squares at the foot of the face with a header-coloured
        // quarter circle cut into each outer top corner.
        Repeater {
            model: root.selected ? 2 : 0

            Rectangle {
                x: index === 0 ? 0 : root.radius + root.width
                y: root.height - root.radius
                width: root.radius
                height: root.radius
                color: Consts.colorForeground
                clip: true

                Rectangle {
                    x: index === 0 ? -root.radius : 0
                    y: -root.radius
                    width: 2 * root.radius
                    height: 2 * root.radius
                    radius: root.radius
                    color: Consts.colorHeader
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: Consts.cornerRadius
        color: "white"
        opacity: mouseArea.pressed && mouseArea.containsMouse ? 0.4 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation {
                duration: 200
                easing.type: Easing.OutCubic
            }
        }
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        onClicked: root.clicked()
    }

    Rectangle {
        objectName: "focusMark"
        anchors.fill: parent
        anchors.margins: 2
        radius: root.radius
        color: "transparent"
        border.width: 2
        border.color: Consts.colorAccent
        visible: root.activeFocus
    }
}
