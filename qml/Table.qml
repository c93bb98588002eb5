// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import "common/Constants.js" as Consts
import "common/Utils.js" as Utils
import "controls"

// The payment schedule. The table is as tall as all its rows, so the page around it
// scrolls it as a whole, but its list only covers the part of the table that is on
// screen: rows are created for that window alone, and the window follows the view.
// The header stays at the top of the view while the rows pass beneath it.
Rectangle {
    id: root

    /// The schedule, a model with the roles date, principal, interest, taxes and balance; default none.
    property alias model: __list.model
    /// How far the header is pushed down from the table's top to stay in view; default 0.
    property real headerShift: 0
    /// Height of the header; default 40.
    property real headerHeight: 40
    /// Whether the "Taxes" column is shown; default false.
    property bool showTaxes: false
    /// Top of the visible window in the table's coordinates (negative while the table's top is below the view's); default 0.
    property real viewportY: 0
    /// Height of the visible window; default 0 (bind it to the height of the view).
    property real viewportHeight: 0
    /// Dates as "MMM, yyyy" (true) or "yyyy" (false); default true.
    property bool showMonths: true

    // Rows are all alike, so the height of the whole schedule is known without
    // creating them.
    readonly property int __rowHeight: 30
    readonly property real __rowsHeight: __list.count * __rowHeight
    // How far the list has slid down inside the table, and scrolled its own content.
    readonly property real __offset: Math.max(0, Math.min(viewportY, __rowsHeight - __list.height))

    function __dateText(date) {
        if (!date || isNaN(date.getTime()))
            return "";
        return showMonths ? Utils.monthToStr(date) : date.toLocaleDateString(Qt.locale(), "yyyy");
    }

    width: 400
    height: implicitHeight
    implicitHeight: headerHeight + __rowsHeight + radius
    radius: Consts.cornerRadius
    color: Consts.colorHeader
    Accessible.role: Accessible.Table
    Accessible.name: qsTr("Payment schedule")

    on__OffsetChanged: __list.contentY = __list.originY + __offset

    Rectangle {
        id: __header

        objectName: "header"
        z: 1
        width: parent.width
        height: root.headerHeight
        y: Math.min(root.headerShift, root.__rowsHeight)
        color: root.headerShift === 0 ? "transparent" : Consts.colorHeader

        RowLayout {
            anchors.fill: parent
            spacing: 0

            TableHeaderElement {
                id: __dateHeader

                text: qsTr("Date")
                color: "#ACACAC"
            }

            TableHeaderElement {
                id: __principalHeader

                text: qsTr("Principal")
                color: "#AFE262"
            }

            TableHeaderElement {
                id: __interestHeader

                text: qsTr("Interest")
                color: "#FCD859"
            }

            TableHeaderElement {
                id: __taxesHeader

                text: qsTr("Taxes")
                color: "#A2ADF9"
                visible: root.showTaxes
            }

            TableHeaderElement {
                id: __balanceHeader

                text: qsTr("Balance")
                color: "#F08078"
                drawVertDelimiter: false
            }
        }
    }

    ListView {
        id: __list

        objectName: "rows"
        z: 0
        width: parent.width
        height: Math.max(0, root.viewportHeight - root.headerHeight)
        y: root.headerHeight + root.__offset
        interactive: false
        // Only what is on screen: no rows are prepared beyond the window.
        cacheBuffer: 0
        // The list may reposition itself (a reset of the model puts it back at the
        // start); the window decides where it stands.
        onContentYChanged: {
            if (contentY !== originY + root.__offset)
                contentY = originY + root.__offset;
        }
        onOriginYChanged: contentY = originY + root.__offset

        delegate: Rectangle {
            // Which row of the schedule this is.
            readonly property int rowIndex: index

            width: __list.width
            height: root.__rowHeight
            color: index % 2 === 0 ? Consts.colorForeground : Consts.colorHeader
            Accessible.role: Accessible.Row
            Accessible.name: root.__dateText(model.date)

            CurrencyFormatter {
                id: __principalText

                value: model.principal
            }

            CurrencyFormatter {
                id: __interestText

                value: model.interest
            }

            CurrencyFormatter {
                id: __taxesText

                value: root.showTaxes ? model.taxes : 0
            }

            CurrencyFormatter {
                id: __balanceText

                value: model.balance
            }

            Row {
                anchors.fill: parent
                spacing: 0

                TableCell {
                    width: __dateHeader.width
                    height: parent.height
                    text: root.__dateText(model.date)
                    delimiterColor: Consts.colorDelimiterLine
                    rowHeader: true
                }

                TableCell {
                    width: __principalHeader.width
                    height: parent.height
                    text: __principalText.text
                    delimiterColor: Consts.colorDelimiterLine
                }

                TableCell {
                    width: __interestHeader.width
                    height: parent.height
                    text: __interestText.text
                    delimiterColor: Consts.colorDelimiterLine
                }

                TableCell {
                    width: __taxesHeader.width
                    height: parent.height
                    visible: root.showTaxes
                    text: __taxesText.text
                    delimiterColor: Consts.colorDelimiterLine
                }

                TableCell {
                    width: __balanceHeader.width
                    height: parent.height
                    text: __balanceText.text
                    delimiterColor: Consts.colorDelimiterLine
                    delimiterVisible: false
                }
            }
        }

        // Every fill of the list (first display, each reset of the model) fades the
        // rows in one after another from the top.
        populate: Transition {
            id: __populate

            SequentialAnimation {
                PropertyAction {
                    property: "opacity"
                    value: 0
                }

                // Rows above the first target row, if any, start at once.
                PauseAnimation {
                    duration: Math.max(0, 20 * (__populate.ViewTransition.index
                                                - (__populate.ViewTransition.targetIndexes.length > 0
                                                   ? __populate.ViewTransition.targetIndexes[0] : 0)))
                }

                NumberAnimation {
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: 600
                    easing.type: Easing.OutQuart
                }
            }
        }
    }

    Delimiter {
        z: 1
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.radius
    }
}
