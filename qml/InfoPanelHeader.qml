// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import "common/Constants.js" as Consts
import "controls"

// The head line of a summary panel: title and optional subtitle on the left, a
// value on the right and, when the panel can open, the open/close arrow.
Item {
    id: root

    /// Main text; default "Title".
    property string title: qsTr("Title")
    /// Grey second line, shown only when not empty; default "".
    property string subTitle: ""
    /// Value at the right; default "".
    property string rightText: ""
    /// Whether the panel is closed (arrow pointing down); default false.
    property bool collapsed: false
    /// Whether the panel can open and close (the arrow shows); default true.
    property bool collapsingEnabled: true
    /// Duration of the arrow's turn, in ms; default 200.
    property int animationDuration: 200

    // The arrow shows the state the header is created in without turning.
    property bool __completed: false

    /// Asks the panel to open or close, as a click on it does.
    signal toggle()

    width: 300
    height: Consts.commonHeaderHeight
    // Summed from the texts rather than read from the row: the row works its size out
    // again whenever it is given a width, and a panel sized by this width would then
    // feed its own width back into itself while a page is being built.
    implicitWidth: __title.implicitWidth + __row.spacing + __rightText.implicitWidth
                   + (collapsingEnabled ? __row.spacing + __arrow.implicitWidth : 0) + 40
    implicitHeight: Math.max(Consts.commonHeaderHeight, __row.implicitHeight + 20)

    /// For assistive technology: a header that opens its panel is expandable (derived).
    readonly property bool accessibleExpandable: collapsingEnabled
    /// For assistive technology: whether the panel is open (derived).
    readonly property bool accessibleExpanded: collapsingEnabled && !collapsed

    Accessible.role: collapsingEnabled ? Accessible.Button : Accessible.Heading
    Accessible.name: title
    // The figure and the subtitle are read with the title: "$1,388.37, After May 2031".
    Accessible.description: [rightText, subTitle].filter(function(part) { return part !== "" }).join(", ")
    Accessible.onPressAction: {
        if (collapsingEnabled && enabled)
            root.toggle()
    }

    Component.onCompleted: __completed = true

    PaddedRow {
        id: __row

        Column {
            // The subtitle wraps to the width given, so only the title asks for room.
            Layout.preferredWidth: __title.implicitWidth
            Layout.fillWidth: true
            spacing: 5

            TextCtl {
                id: __title

                objectName: "title"
                text: root.title
                Accessible.ignored: true
            }

            TextCtl {
                objectName: "subTitle"
                // A long line wraps rather than run under the value and the arrow.
                width: parent.width
                wrapMode: Text.WordWrap
                text: root.subTitle
                visible: root.subTitle !== ""
                font.pixelSize: Consts.smallFontPixelSize
                color: Consts.colorDarkGrayText
            }
        }

        TextCtl {
            id: __rightText

            objectName: "rightText"
            text: root.rightText
            font.pixelSize: Consts.bigFontPointSize
        }

        ColoredIcon {
            id: __arrow

            objectName: "arrow"
            source: "qrc:/icons/btn_open.png"
            color: Consts.colorAccent
            visible: root.collapsingEnabled
            rotation: root.collapsed ? 0 : -180

            Behavior on rotation {
                enabled: root.__completed

                NumberAnimation {
                    duration: root.animationDuration
                    easing.type: Easing.InOutCubic
                }
            }
        }
    }
}
