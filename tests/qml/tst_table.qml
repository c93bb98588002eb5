// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtTest 1.1
import Ondrix 1.0
import "qrc:/qml"
import "qrc:/qml/common/Constants.js" as Consts

Item {
    id: root

    width: 800
    height: 600

    // A 100-year schedule by month: 1,200 rows.
    MortgageCalc {
        id: longCalc

        latency: 0
        price: 300000
        downPayment: 60000
        rate: 0.05
        term: 100
        tax: 0.01
        insurance: 1200
        startDate: new Date(2024, 0, 1)
        mode: BaseCalc.Monthly
    }

    // A short one whose rows all fit on screen.
    MortgageCalc {
        id: shortCalc

        latency: 0
        price: 100000
        downPayment: 20000
        rate: 0.05
        term: 5
        startDate: new Date(2024, 0, 1)
        mode: BaseCalc.Annual
    }

    // A page 600 pixels high: a block above the table, the table, room below it.
    Flickable {
        id: flick

        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        clip: true

        Column {
            id: column

            width: flick.width

            Item {
                width: 1
                height: 300
            }

            Table {
                id: table

                width: parent.width
                model: longCalc.currentModel
                showTaxes: true
                headerShift: flick.contentY > y ? flick.contentY - y : 0
                viewportY: flick.contentY - y
                viewportHeight: flick.height
            }

            Item {
                width: 1
                height: 900
            }
        }
    }

    Flickable {
        id: shortFlick

        anchors.fill: parent
        contentWidth: width
        contentHeight: shortTable.height + 1000
        visible: false

        Table {
            id: shortTable

            width: parent.width
            model: shortCalc.currentModel
            showMonths: false
            headerShift: shortFlick.contentY > 0 ? shortFlick.contentY : 0
            viewportY: shortFlick.contentY
            viewportHeight: shortFlick.height
        }
    }

    TestCase {
        name: "Table"
        when: windowShown

        readonly property int rowHeight: 30

        function rowsOf(t) {
            return findChild(t, "rows");
        }

        // The row delegates that exist right now (a row the list lets go of leaves
        // its content at once).
        function delegates(t) {
            var items = rowsOf(t).contentItem.children;
            var result = [];
            for (var i = 0; i < items.length; ++i)
                result.push(items[i]);
            return result;
        }

        function delegateAt(t, index) {
            var rows = delegates(t);
            for (var i = 0; i < rows.length; ++i) {
                if (rows[i].rowIndex === index)
                    return rows[i];
            }
            return null;
        }

        function firstIndex(t) {
            var rows = delegates(t);
            var first = -1;
            for (var i = 0; i < rows.length; ++i) {
                if (first < 0 || rows[i].rowIndex < first)
                    first = rows[i].rowIndex;
            }
            return first;
        }

        // At most the rows of the list's window, one of them cut at each end.
        function checkWindowed(t, viewHeight) {
            // Rows prepared ahead of time would be made while the loop is idle.
            wait(200);
            var alive = delegates(t).length;
            var onScreen = Math.ceil((viewHeight - t.headerHeight) / rowHeight) + 1;
            verify(alive <= onScreen, "delegates alive: " + alive + ", at most " + onScreen);
            verify(alive >= 1);
            return alive;
        }

        function scrollTo(y) {
            flick.contentY = y;
            waitForRendering(flick);
        }

        function visibleChildren(item) {
            var result = [];
            for (var i = 0; i < item.children.length; ++i) {
                if (item.children[i].visible)
                    result.push(item.children[i]);
            }
            return result;
        }

        function initTestCase() {
            tryCompare(longCalc.currentModel, "rowCount", 1200, 10000);
            tryCompare(shortCalc.currentModel, "rowCount", 5, 10000);
            compare(table.height, table.headerHeight + 1200 * rowHeight + table.radius);
        }

        function init() {
            flick.visible = true;
            shortFlick.visible = false;
            table.showTaxes = true;
            scrollTo(0);
        }

        function test_windowAtTop() {
            var header = findChild(table, "header");
            var list = rowsOf(table);
            // The table's top is 300 pixels down the view: the list starts under the header.
            compare(table.viewportY, -300);
            compare(list.y, table.headerHeight);
            compare(header.y, 0);
            compare(header.color, Qt.rgba(0, 0, 0, 0));
            checkWindowed(table, flick.height);
            compare(firstIndex(table), 0);
            // What shows under the header is row 0, right below it on screen.
            var row = delegateAt(table, 0);
            verify(row);
            compare(row.mapToItem(flick, 0, 0).y, 300 + table.headerHeight);
        }

        function test_windowInTheMiddle() {
            scrollTo(table.y + 600 * rowHeight);
            var header = findChild(table, "header");
            var list = rowsOf(table);
            compare(table.viewportY, 600 * rowHeight);
            // The header sticks to the top of the view, opaque.
            compare(header.y, 600 * rowHeight);
            compare(header.mapToItem(flick, 0, 0).y, 0);
            verify(Qt.colorEqual(header.color, Consts.colorHeader));
            compare(list.y, table.headerHeight + 600 * rowHeight);
            checkWindowed(table, flick.height);
            compare(firstIndex(table), 600);
            var row = delegateAt(table, 600);
            compare(row.mapToItem(flick, 0, 0).y, table.headerHeight);

            // Moving on keeps the window as small.
            scrollTo(table.y + 601.5 * rowHeight);
            checkWindowed(table, flick.height);
            compare(firstIndex(table), 601);
        }

        function test_windowAtTheEnd() {
            var header = findChild(table, "header");
            var list = rowsOf(table);
            var rowsHeight = 1200 * rowHeight;

            // The table's bottom at the bottom of the view: the list stops at the last row.
            scrollTo(table.y + table.height - flick.height);
            checkWindowed(table, flick.height);
            compare(list.y + list.height, table.headerHeight + rowsHeight);
            verify(delegateAt(table, 1199));
            compare(header.mapToItem(flick, 0, 0).y, 0);
            verify(Qt.colorEqual(header.color, Consts.colorHeader));

            // Past the end the header stops on top of the last row and leaves with the table.
            scrollTo(table.y + rowsHeight + 20);
            compare(header.y, rowsHeight);
            compare(header.y + header.height, table.headerHeight + rowsHeight);
            compare(header.mapToItem(flick, 0, 0).y, -20);
            checkWindowed(table, flick.height);
            verify(delegateAt(table, 1199));

            // And back above the table it lies transparent on the table's top again.
            scrollTo(100);
            compare(header.y, 0);
            compare(header.color, Qt.rgba(0, 0, 0, 0));
        }

        function test_columns_data() {
            return [
                { tag: "without taxes", showTaxes: false,
                  texts: ["Date", "Principal", "Interest", "Balance"] },
                { tag: "with taxes", showTaxes: true,
                  texts: ["Date", "Principal", "Interest", "Taxes", "Balance"] }
            ];
        }

        function test_columns(data) {
            table.showTaxes = data.showTaxes;
            waitForRendering(flick);
            var header = findChild(table, "header");
            var elements = visibleChildren(header.children[0]);
            compare(elements.length, data.texts.length);
            var row = delegateAt(table, 0);
            var cells = visibleChildren(row.children[row.children.length - 1]);
            compare(cells.length, data.texts.length);
            for (var i = 0; i < elements.length; ++i) {
                compare(elements[i].text, data.texts[i]);
                fuzzyCompare(elements[i].width, table.width / data.texts.length, 0.01);
                compare(cells[i].width, elements[i].width);
                compare(cells[i].x, elements[i].x);
            }
            // The last column has no line at its right; the others do.
            compare(elements[elements.length - 1].drawVertDelimiter, false);
            compare(cells[cells.length - 1].delimiterVisible, false);
            compare(cells[0].delimiterVisible, true);
            // Date, then money texts.
            compare(cells[0].text, "Jan, 2024");
            verify(cells[1].text.indexOf("$") === 0, cells[1].text);
        }

        // Paid weekly the 100 years are 5,200 rows dated by day, the window as small.
        function test_weeklyRowsStayWindowed() {
            longCalc.paymentFrequency = "weekly";
            table.showDays = true;
            tryCompare(rowsOf(table), "count", 5200, 5000);
            scrollTo(table.y + 2600 * rowHeight);
            checkWindowed(table, flick.height);
            compare(firstIndex(table), 2600);
            var row = delegateAt(table, 2600);
            var cells = visibleChildren(row.children[row.children.length - 1]);
            // Every 7 days from Jan 1, 2024: payment 2600 falls 18,200 days on.
            compare(cells[0].text, "Oct 30, 2073");
            scrollTo(table.y + table.height - flick.height);
            checkWindowed(table, flick.height);
            verify(delegateAt(table, 5199));
            longCalc.paymentFrequency = "monthly";
            table.showDays = false;
            tryCompare(rowsOf(table), "count", 1200, 5000);
            scrollTo(0);
        }

        function test_rowColours() {
            var even = delegateAt(table, 0);
            var odd = delegateAt(table, 1);
            verify(Qt.colorEqual(even.color, Consts.colorForeground));
            verify(Qt.colorEqual(odd.color, Consts.colorHeader));
        }

        function test_fewRowsNeverMoveTheList() {
            flick.visible = false;
            shortFlick.visible = true;
            var list = rowsOf(shortTable);
            var before = delegates(shortTable).length;
            compare(before, 5);
            shortFlick.contentY = 400;
            waitForRendering(shortFlick);
            compare(list.y, shortTable.headerHeight);
            compare(list.contentY, list.originY);
            compare(delegates(shortTable).length, 5);
            // By year the date column shows the year alone.
            var row = delegateAt(shortTable, 0);
            var cell = visibleChildren(row.children[row.children.length - 1])[0];
            compare(cell.text, "2024");
            shortFlick.contentY = 0;
        }

        function test_resetWhileScrolled() {
            scrollTo(table.y + 600 * rowHeight);
            var before = delegateAt(table, 600);
            longCalc.rate = longCalc.rate + 0.002;
            tryVerify(function() {
                var row = delegateAt(table, 600);
                return row && row !== before;
            }, 5000);
            waitForRendering(flick);
            compare(firstIndex(table), 600);
            compare(delegateAt(table, 600).mapToItem(flick, 0, 0).y, table.headerHeight);
            checkWindowed(table, flick.height);
        }

        function test_rowsFadeInAfterAReset() {
            var first = delegateAt(table, 0);
            var later = delegateAt(table, 8);
            verify(first && later);
            longCalc.rate = longCalc.rate + 0.001;
            // New rows: the top one runs ahead of the ones below it, then all are shown.
            tryVerify(function() {
                var a = delegateAt(table, 0);
                var b = delegateAt(table, 8);
                return a && b && a !== first && a.opacity > b.opacity;
            }, 5000);
            tryVerify(function() {
                var rows = delegates(table);
                for (var i = 0; i < rows.length; ++i) {
                    if (rows[i].opacity !== 1)
                        return false;
                }
                return rows.length > 0;
            }, 5000);
        }
    }
}
