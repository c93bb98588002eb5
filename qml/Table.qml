// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Layouts 1.1
import Ondrix 1.0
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
    /// With showMonths, dates as "MMM d, yyyy": payments other than monthly; default false.
    property bool showDays: false
    /// The row the keys move, -1 before the table first takes the focus; default -1.
    property alias currentRow: __list.currentIndex
    /// Height of one row (read-only).
    readonly property alias rowHeight: root.__rowHeight

    /// The current row moved: the page around the table shows it.
    signal currentRowMoved()

    // Rows are all alike, so the height of the whole schedule is known without
    // creating them.
    readonly property int __rowHeight: 30
    readonly property real __rowsHeight: __list.count * __rowHeight
    // How far the list has slid down inside the table, and scrolled its own content.
    readonly property real __offset: Math.max(0, Math.min(viewportY, __rowsHeight - __list.height))

    // Moves the current row by the keys, within the schedule.
    function __moveRow(to) {
        if (__list.count === 0)
            return;
        __list.currentIndex = Math.max(0, Math.min(__list.count - 1, to));
        currentRowMoved();
    }

    /// The columns for assistive technology, which reads every row as cells: the
    /// model's role, the title and the place of each (derived).
    readonly property var accessibleColumns: {
        var headers = [__dateHeader, __principalHeader, __interestHeader, __taxesHeader, __balanceHeader]
        var roles = ["date", "principal", "interest", "taxes", "balance"]
        var out = []
        for (var i = 0; i < headers.length; ++i) {
            if (headers[i].visible)
                out.push({ role: roles[i], title: headers[i].text, x: headers[i].x, width: headers[i].width })
        }
        return out
    }
    /// Whether the rows have the keyboard focus (derived).
    readonly property bool accessibleRowsFocused: __list.activeFocus

    /// A cell's text for assistive technology; `values` holds a row's data by role.
    function accessibleCellText(values, column) {
        var role = accessibleColumns[column].role
        return role === "date" ? __dateText(values.date) : __money(values[role])
    }

    /// A row as assistive technology reads it; `values` holds its data by role.
    function accessibleRowText(values) {
        return __rowName(values.date, __money(values.principal), __money(values.interest), __money(values.taxes),
                         __money(values.balance))
    }

    function __money(value) {
        return Tools.toLocaleCurrencyString(Consts.settings.currencyLocale, Number(value))
    }

    // What a screen reader says of a row: its date, then each figure with its column.
    function __rowName(date, principal, interest, taxes, balance) {
        var when = !date || isNaN(date.getTime()) ? ""
                 : date.toLocaleDateString(Qt.locale(), !showMonths ? "yyyy" : showDays ? "MMMM d, yyyy" : "MMMM yyyy");
        var parts = [qsTr("principal %1").arg(principal), qsTr("interest %1").arg(interest)];
        if (showTaxes)
            parts.push(qsTr("taxes %1").arg(taxes));
        parts.push(qsTr("balance %1").arg(balance));
        return qsTr("%1: %2").arg(when).arg(parts.join(", "));
    }

    function __dateText(date) {
        if (!date || isNaN(date.getTime()))
            return "";
        if (showMonths && showDays)
            return date.toLocaleDateString(Qt.locale(), "MMM d, yyyy");
        return showMonths ? Utils.monthToStr(date) : date.toLocaleDateString(Qt.locale(), "yyyy");
    }

    width: 400
    height: implicitHeight
    implicitHeight: headerHeight + __rowsHeight + radius
    radius: Consts.cornerRadius
    color: Consts.colorHeader
    Accessible.role: Accessible.Table
    Accessible.name: qsTr("Payment schedule")

    // The rows take the focus with Tab; the arrows, PageUp, PageDown, Home and End
    // move the current one, which the page around then scrolls into view.
    Keys.onUpPressed: __moveRow(__list.currentIndex - 1)
    Keys.onDownPressed: __moveRow(__list.currentIndex + 1)
    Keys.onPressed: {
        var page = Math.max(1, Math.floor((viewportHeight - headerHeight) / __rowHeight) - 1);
        if (event.key === Qt.Key_PageUp)
            __moveRow(__list.currentIndex - page);
        else if (event.key === Qt.Key_PageDown)
            __moveRow(__list.currentIndex + page);
        else if (event.key === Qt.Key_Home)
            __moveRow(0);
        else if (event.key === Qt.Key_End)
            __moveRow(__list.count - 1);
        else
            return;
        event.accepted = true;
    }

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
                color: Palette.tableDate
            }

            TableHeaderElement {
                id: __principalHeader

                text: qsTr("Principal")
                color: Palette.tablePrincipal
            }

            TableHeaderElement {
                id: __interestHeader

                text: qsTr("Interest")
                color: Palette.tableInterest
            }

            TableHeaderElement {
                id: __taxesHeader

                text: qsTr("Taxes")
                color: Palette.tableTaxes
                visible: root.showTaxes
            }

            TableHeaderElement {
                id: __balanceHeader

                text: qsTr("Balance")
                color: Palette.tableBalance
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
        activeFocusOnTab: count > 0
        currentIndex: -1
        // The first visit starts at the first row in view.
        onActiveFocusChanged: {
            if (activeFocus && currentIndex < 0 && count > 0)
                root.__moveRow(Math.floor(root.__offset / root.__rowHeight));
        }
        highlightFollowsCurrentItem: false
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

            // Declared ahead of the cells, drawn over them. The list keeps the focus
            // and the keys' row is marked; assistive technology reads the table's cells.
            FocusMark {
                z: 1
                visible: parent.ListView.isCurrentItem && __list.activeFocus
            }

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
