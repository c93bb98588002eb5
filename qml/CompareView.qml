// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import Ondrix 1.0
import "controls"
import "common/Constants.js" as Consts
import "common/Kinds.js" as Kinds
import "common/Utils.js" as Utils

// Favorites side by side: a table with one column per favorite, the lowest amount
// of each money row in the accent colour, and the balances of all of them over the
// years in one chart.
Item {
    id: root

    /// The favorites to compare, as FavoritesModel.getItem gives them; default none.
    property var favorites: []
    /// The colours of the favorites' curves and legend entries.
    readonly property var curveColors: ["#3a7fee", "#f0901e", "#27a85f", "#c2408f"]
    /// The colour of each favorite, in column order; default curveColors by position.
    property var columnColors: []

    // The colour of column `index`.
    function columnColor(index) {
        var color = index < columnColors.length ? columnColors[index] : undefined
        return color !== undefined ? color : curveColors[index % curveColors.length]
    }

    // Every column's colour, in column order, for the chart.
    readonly property var __columnColors: {
        var colors = []
        for (var i = 0; i < comparison.columns.length; ++i)
            colors.push(columnColor(i))
        return colors
    }

    // Whether any favorite makes extra payments; their rows show only then.
    readonly property bool __hasExtras: __anyColumnHas(comparison.columns, "interestSaved")
    // Whether any favorite has an adjustable rate; its rows show only then.
    readonly property bool __hasArm: __anyColumnHas(comparison.columns, "armFixedYears")
    // Whether any favorite is a refinance; its rows show only then.
    readonly property bool __hasRefinance: __anyColumnHas(comparison.columns, "breakEvenMonth")

    function __anyColumnHas(columns, key) {
        for (var i = 0; i < columns.length; ++i) {
            if (columns[i][key] !== undefined)
                return true
        }
        return false
    }

    // The rows of the table: the key of a column's figure and how to show it.
    readonly property var __rows: __baseRows.filter(__rowShown).concat(__hasPeriods ? __periodRows : [],
                                                                         __hasArm ? __armRows : [],
                                                                         __hasExtras ? __extraRows : [],
                                                                         __hasRefinance ? __refinanceRows : [])
    // Whether any favorite is paid other than monthly; its row shows only then.
    readonly property bool __hasPeriods: __anyColumnHas(comparison.columns, "periodPayment")
    readonly property var __periodRows: [
        { key: "periodPayment", title: qsTr("Each payment"), format: "period" }
    ]
    readonly property var __armRows: [
        { key: "rateChanges", title: qsTr("Rate changes"), format: "arm" },
        { key: "highestPayment", title: qsTr("Highest payment"), format: "money" }
    ]
    readonly property var __extraRows: [
        { key: "extras", title: qsTr("Extra payments"), format: "extras" },
        { key: "interestSaved", title: qsTr("Interest saved"), format: "money" }
    ]
    readonly property var __refinanceRows: [
        { key: "monthlySaving", title: qsTr("Monthly saving"), format: "money" },
        { key: "breakEvenMonth", title: qsTr("Break-even"), format: "breakEven" },
        { key: "lifetimeSaving", title: qsTr("Saving over the loan"), format: "money" }
    ]
    readonly property var __baseRows: [
        { key: "type", title: qsTr("Kind"), format: "kind" },
        { key: "maxPrice", title: qsTr("Highest price"), format: "wholeMoney", optional: true },
        { key: "amount", title: qsTr("Amount financed"), format: "money" },
        { key: "rate", title: qsTr("Rate"), format: "percent" },
        { key: "term", title: qsTr("Term"), format: "years" },
        { key: "payment", title: qsTr("Monthly payment"), format: "money" },
        { key: "paymentWithoutPmi", title: qsTr("Without PMI"), format: "money" },
        { key: "totalInterest", title: qsTr("Total interest"), format: "money" },
        { key: "totalPaid", title: qsTr("Total paid"), format: "money" },
        { key: "payoffDate", title: qsTr("Payoff date"), format: "month" },
        { key: "pmiMonths", title: qsTr("PMI months"), format: "count" }
    ]

    // A row of a figure only some kinds have shows while a favorite compared has it;
    // the others show "—" in it.
    function __rowShown(row) {
        return !row.optional || __anyColumnHas(comparison.columns, row.key)
    }

    // "$100/mo, $1,000/yr, $5,000 in Jun, 2028", or nothing without extra payments.
    function __extrasText(column) {
        var locale = Consts.settings.currencyLocale
        var parts = []
        if (column.extraMonthly !== undefined)
            parts.push(qsTr("%1/mo").arg(Tools.toLocaleCurrencyString(locale, column.extraMonthly, false)))
        if (column.extraYearly !== undefined)
            parts.push(qsTr("%1/yr").arg(Tools.toLocaleCurrencyString(locale, column.extraYearly, false)))
        if (column.extraOnce !== undefined) {
            var date = column.extraOnceDate
            parts.push(date instanceof Date && !isNaN(date.getTime())
                       ? qsTr("%1 in %2").arg(Tools.toLocaleCurrencyString(locale, column.extraOnce, false))
                                         .arg(Utils.monthToStr(date))
                       : qsTr("%1 once").arg(Tools.toLocaleCurrencyString(locale, column.extraOnce, false)))
        }
        return parts.join(", ")
    }

    // "After 5 years, up to 9.000%", or nothing for a fixed rate.
    function __armText(column) {
        if (column.armFixedYears === undefined)
            return ""
        return qsTr("After %n year(s), up to %1", "", column.armFixedYears)
                .arg(Utils.percentToStr(column.armHighestRate * 100))
    }

    function cellText(column, row) {
        var value = column ? (row.format === "extras" ? __extrasText(column)
                              : row.format === "arm" ? __armText(column) : column[row.key]) : undefined
        if (value === undefined || value === null || value === "")
            return "\u2014"
        switch (row.format) {
        case "kind":
            return Kinds.title(value) || "\u2014"
        case "money":
            return Tools.toLocaleCurrencyString(Consts.settings.currencyLocale, Number(value))
        case "period":
            return (column.paymentsPerYear === 24 ? qsTr("%1 twice a month")
                    : column.paymentsPerYear === 26 ? qsTr("%1 every two weeks") : qsTr("%1 every week"))
                   .arg(Tools.toLocaleCurrencyString(Consts.settings.currencyLocale, Number(value)))
        case "wholeMoney":
            return Number(value) > 0 ? Tools.toLocaleCurrencyString(Consts.settings.currencyLocale, Number(value), false)
                                     : "\u2014"
        case "percent":
            return Utils.percentToStr(Number(value) * 100)
        case "years":
            return qsTr("%n year(s)", "", Number(value))
        case "month":
            return value instanceof Date && !isNaN(value.getTime()) ? Utils.monthToStr(value) : "\u2014"
        case "breakEven":
            return Number(value) > 0 ? qsTr("%n month(s)", "", Number(value)) : qsTr("Never")
        default:
            return String(value)
        }
    }

    // A row as a screen reader reads it: its title, then each favorite's value, the
    // lowest named as such.
    function rowName(row) {
        var cells = []
        for (var i = 0; i < comparison.columns.length; ++i) {
            var column = comparison.columns[i]
            var cell = qsTr("%1 %2").arg(column.title).arg(cellText(column, row))
            cells.push(isBest(column, row) ? qsTr("%1 (lowest)").arg(cell) : cell)
        }
        return qsTr("%1: %2").arg(row.title).arg(cells.join(", "))
    }

    // The mark beside each lowest figure, explained over the row titles.
    readonly property string __lowestMark: "\u25BC"
    readonly property bool __anyBest: {
        var columns = comparison.columns
        for (var i = 0; i < columns.length; ++i) {
            if (columns[i].best !== undefined && columns[i].best.length > 0)
                return true
        }
        return false
    }

    function isBest(column, row) {
        return column !== undefined && column.best !== undefined && column.best.indexOf(row.key) >= 0
    }

    implicitWidth: 400
    implicitHeight: 400

    FavoritesComparison {
        id: comparison

        objectName: "comparison"
        favorites: root.favorites
    }

    Rectangle {
        anchors.fill: parent
        color: Consts.colorForeground
        radius: Consts.cornerRadius

        Flickable {
            id: flick

            objectName: "compareFlickable"
            anchors.fill: parent
            anchors.margins: 15
            clip: true
            contentWidth: width
            // The column's height, not its implicit height: reading that lays the column
            // out again, which a change of language (every binding anew) reports as a loop.
            contentHeight: content.height
            boundsBehavior: Flickable.DragOverBounds

            ColumnLayout {
                id: content

                readonly property real labelWidth: Math.min(150, width * 0.3)
                readonly property real rowHeight: 23
                readonly property real cellWidth: comparison.columns.length > 0
                                                  ? (width - labelWidth) / comparison.columns.length : 0

                width: flick.width
                spacing: 0

                // Each favorite's icon and title over its column.
                Row {
                    id: headerRow

                    Layout.fillWidth: true
                    Layout.bottomMargin: 5

                    // What the mark beside the lowest figures means.
                    Item {
                        width: content.labelWidth
                        height: 1

                        TextCtl {
                            objectName: "lowestLegend"
                            x: 6
                            width: parent.width - 6
                            wrapMode: Text.Wrap
                            visible: root.__anyBest
                            font.pixelSize: Consts.smallFontPixelSize
                            color: Consts.colorDarkGrayText
                            text: qsTr("%1 lowest").arg(root.__lowestMark)
                            Accessible.ignored: true
                        }
                    }

                    Repeater {
                        model: comparison.columns

                        Column {
                            objectName: "columnHeader"
                            width: content.cellWidth
                            spacing: 2

                            ColoredIcon {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 28
                                height: 28
                                sourceSize: Qt.size(28, 28)
                                source: modelData.icon
                                color: root.columnColor(index)
                            }
                            TextCtl {
                                objectName: "columnTitle"
                                width: parent.width - 4
                                anchors.horizontalCenter: parent.horizontalCenter
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                textFormat: Text.PlainText
                                font.pixelSize: Consts.tableFontPointSize + 1
                                font.weight: Font.DemiBold
                                text: modelData.title
                            }
                        }
                    }
                }

                Repeater {
                    model: root.__rows

                    Rectangle {
                        id: tableRow

                        readonly property var row: modelData

                        objectName: "row_" + modelData.key
                        Layout.fillWidth: true
                        // Texts wrap and the row grows with them; nothing is cut.
                        implicitHeight: Math.max(content.rowHeight, rowLabel.implicitHeight + 6, cells.implicitHeight + 6)
                        color: index % 2 === 0 ? Consts.colorHeader : "transparent"
                        radius: 4
                        // One named row for screen readers in place of its loose cells.
                        Accessible.role: Accessible.Row
                        Accessible.name: root.rowName(tableRow.row)

                        TextCtl {
                            id: rowLabel

                            x: 6
                            width: content.labelWidth - 6
                            anchors.verticalCenter: parent.verticalCenter
                            wrapMode: Text.Wrap
                            font.pixelSize: Consts.tableFontPointSize + 1
                            color: Consts.colorDarkGrayText
                            text: tableRow.row.title
                            Accessible.ignored: true
                        }

                        Row {
                            id: cells

                            x: content.labelWidth
                            anchors.verticalCenter: parent.verticalCenter

                            Repeater {
                                model: comparison.columns

                                TextCtl {
                                    readonly property bool best: root.isBest(modelData, tableRow.row)
                                    // Figures stay on one line in a smaller type where
                                    // needed; words wrap.
                                    readonly property bool figure: ["money", "percent", "month", "count", "breakEven"]
                                                                   .indexOf(tableRow.row.format) >= 0

                                    objectName: "cell"
                                    width: content.cellWidth
                                    horizontalAlignment: Text.AlignHCenter
                                    wrapMode: figure ? Text.NoWrap : Text.Wrap
                                    fontSizeMode: figure ? Text.HorizontalFit : Text.FixedSize
                                    minimumPixelSize: 8
                                    textFormat: Text.PlainText
                                    font.pixelSize: Consts.tableFontPointSize + 1
                                    font.weight: best ? Font.Bold : Font.Normal
                                    color: best ? Consts.colorAccent : "black"
                                    text: root.cellText(modelData, tableRow.row)
                                    // Room for the mark on the left, as much on the right
                                    // to keep the figure centred.
                                    leftPadding: best ? lowestMark.implicitWidth + 3 : 0
                                    rightPadding: leftPadding
                                    Accessible.ignored: true

                                    // The lowest is told by more than its colour and weight.
                                    TextCtl {
                                        id: lowestMark

                                        objectName: "lowestMark"
                                        visible: parent.best
                                        x: (parent.width - parent.contentWidth) / 2 - width - 3
                                        anchors.verticalCenter: parent.verticalCenter
                                        font.pixelSize: Consts.smallFontPixelSize
                                        color: Consts.colorAccent
                                        text: root.__lowestMark
                                        Accessible.ignored: true
                                    }
                                }
                            }
                        }
                    }
                }

                TextCtl {
                    id: chartTitle

                    Layout.topMargin: 15
                    font.pixelSize: Consts.tableFontPointSize + 1
                    font.weight: Font.DemiBold
                    text: qsTr("Balance over the years")
                }

                // The chart takes the height left on the page, and no less than 140.
                Item {
                    id: chartBox

                    Layout.fillWidth: true
                    implicitHeight: Math.max(140, flick.height - root.__rows.length * content.rowHeight - 140)

                    // The top of the common scale and the longest term, at the corners.
                    TextCtl {
                        objectName: "chartTop"
                        anchors.left: parent.left
                        anchors.top: parent.top
                        font.pixelSize: Consts.smallFontPixelSize
                        color: Consts.colorDarkGrayText
                        text: Tools.toLocaleCurrencyString(Consts.settings.currencyLocale, comparison.curveMaximum)
                    }

                    Graphic {
                        id: chart

                        objectName: "compareChart"
                        anchors.fill: parent
                        anchors.topMargin: 18
                        anchors.bottomMargin: 18
                        anchors.leftMargin: 4
                        anchors.rightMargin: 4
                        border: 4
                        curves: comparison.curves
                        curveColors: root.__columnColors
                        maximum: comparison.curveMaximum
                        Accessible.role: Accessible.Graphic
                        Accessible.name: qsTr("Balance chart")
                        Accessible.description: qsTr("Balance of %1 from %2 to %3 over %n year(s)", "",
                                                     comparison.years)
                                                .arg(comparison.columns.map(function(c) { return c.title }).join(", "))
                                                .arg(Tools.toLocaleCurrencyString(Consts.settings.currencyLocale,
                                                                                  comparison.curveMaximum))
                                                .arg(Tools.toLocaleCurrencyString(Consts.settings.currencyLocale, 0))
                    }

                    Rectangle {
                        anchors.left: chart.left
                        anchors.right: chart.right
                        anchors.bottom: chart.bottom
                        anchors.bottomMargin: chart.border
                        height: 1
                        color: Consts.colorDelimiterLine
                    }

                    TextCtl {
                        anchors.left: parent.left
                        anchors.bottom: parent.bottom
                        font.pixelSize: Consts.smallFontPixelSize
                        color: Consts.colorDarkGrayText
                        text: qsTr("Year 0")
                    }

                    TextCtl {
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        font.pixelSize: Consts.smallFontPixelSize
                        color: Consts.colorDarkGrayText
                        text: qsTr("Year %1").arg(comparison.years)
                    }
                }

                Flow {
                    id: legend

                    objectName: "legend"
                    Layout.fillWidth: true
                    Layout.topMargin: 5
                    spacing: 15

                    Repeater {
                        model: comparison.columns

                        Row {
                            objectName: "legendEntry"
                            spacing: 6

                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 18
                                height: 4
                                radius: 2
                                color: root.columnColor(index)
                            }
                            // A long title wraps within the view.
                            TextCtl {
                                width: Math.min(implicitWidth, Math.max(0, legend.width - 24))
                                wrapMode: Text.Wrap
                                font.pixelSize: Consts.smallFontPixelSize
                                textFormat: Text.PlainText
                                text: modelData.title
                            }
                        }
                    }
                }
            }
        }

        ScrollBar {
            anchors.right: parent.right
            anchors.rightMargin: 3
            anchors.top: flick.top
            anchors.bottom: flick.bottom
            scrollArea: flick
        }
    }
}
