// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import "common/Constants.js" as Consts
import "controls"

// One labelled, read-only amount: the row of a panel's detail block.
Item {
    id: root

    /// Label at the left; default "Title".
    property string title: qsTr("Title")
    /// The amount; default 12345.67.
    property real value: 12345.67
    /// Turns the value into its text; default null (money in the currency setting, with cents).
    property var formatFunction: null

    implicitWidth: __row.implicitWidth + 40
    implicitHeight: __row.implicitHeight + 20
    Layout.fillWidth: true

    CurrencyFormatter {
        id: __money

        value: root.value
        fractional: true
    }

    PaddedRow {
        id: __row

        TextCtl {
            objectName: "title"
            Layout.fillWidth: true
            text: root.title
        }

        TextCtl {
            objectName: "value"
            color: "#3a7fee"
            font.pixelSize: Consts.bigFontPointSize
            text: root.formatFunction ? root.formatFunction(root.value) : __money.text
        }
    }
}
