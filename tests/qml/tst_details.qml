// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtTest 1.1
import Ondrix 1.0
import "qrc:/qml"
import "qrc:/qml/common/Constants.js" as Consts
import "qrc:/qml/common/Utils.js" as Utils

Item {
    id: root

    width: 800
    height: 600

    Component {
        id: mortgageComponent

        Item {
            property alias calc: calc
            property alias page: page

            anchors.fill: parent

            MortgageCalc {
                id: calc

                latency: 0
                price: 300000
                rate: 0.045
                term: 30
                tax: 0.012
                insurance: 1200
                pmi: 0.005
                startDate: new Date(2024, 2, 1)
                mode: BaseCalc.Annual
            }

            MortgageDetailsPage {
                id: page

                anchors.fill: parent
                calc: calc
            }
        }
    }

    Component {
        id: loanComponent

        Item {
            property alias calc: calc
            property alias page: page

            anchors.fill: parent

            LoanCalc {
                id: calc

                latency: 0
                principal: 150000
                rate: 0.05
                term: 30
                startDate: new Date(2024, 0, 1)
                mode: BaseCalc.Annual
            }

            LoanDetailsPage {
                id: page

                anchors.fill: parent
                calc: calc
            }
        }
    }

    Component {
        id: panelComponent

        CollapsingPanel {
            width: 300
            title: "Panel"
            rightText: "$1.00"
            collapsed: true

            content: Rectangle {
                anchors.left: parent ? parent.left : undefined
                anchors.right: parent ? parent.right : undefined
                height: 80
                color: "red"
            }
        }
    }

    Component {
        id: headerComponent

        InfoPanelHeader {
        }
    }

    Component {
        id: valueComponent

        ValueControl {
            width: 300
        }
    }

    TestCase {
        name: "Details"
        when: windowShown

        function money(value) {
            return Tools.toLocaleCurrencyString(Consts.settings.currencyLocale, value, true);
        }

        function headerTexts(panel) {
            return {
                title: findChild(panel, "title").text,
                subTitle: findChild(panel, "subTitle").text,
                subTitleShown: findChild(panel, "subTitle").visible,
                rightText: findChild(panel, "rightText").text
            };
        }

        // The blocks of the page that take room, top to bottom.
        function shownBlocks(page) {
            var flick = findChild(page, "flickable");
            var column = flick.contentItem.children[0];
            var result = [];
            for (var i = 0; i < column.children.length; ++i) {
                var block = column.children[i];
                if (block.visible && block.height > 0)
                    result.push(block.objectName);
            }
            return result;
        }

        function headerColumns(table) {
            var row = findChild(table, "header").children[0];
            var count = 0;
            for (var i = 0; i < row.children.length; ++i) {
                if (row.children[i].visible)
                    ++count;
            }
            return count;
        }

        function createMortgage(downPayment) {
            var holder = createTemporaryObject(mortgageComponent, root);
            holder.calc.downPayment = downPayment;
            tryCompare(holder.calc.monthlyModel, "rowCount", 360, 10000);
            return holder;
        }

        function cleanup() {
            Consts.settings.currencyLocale = "en-US";
        }

        function test_panelClicks_data() {
            return [
                { tag: "enabled", enabled: true },
                { tag: "disabled", enabled: false }
            ];
        }

        function test_panelClicks(data) {
            var panel = createTemporaryObject(panelComponent, root, { collapsingEnabled: data.enabled });
            var place = findChild(panel, "contentPlace");
            var highlight = findChild(panel, "pressHighlight");
            compare(findChild(panel, "arrow").visible, data.enabled);
            compare(place.height, 0);
            compare(place.visible, false);

            mousePress(panel, 20, 20);
            if (data.enabled) {
                tryVerify(function() { return highlight.opacity > 0.3; });
            } else {
                wait(300);
                compare(highlight.opacity, 0);
                compare(highlight.visible, false);
            }
            mouseRelease(panel, 20, 20);
            compare(panel.collapsed, !data.enabled);
            if (data.enabled) {
                // The content opens to its own height, under a delimiter that shows.
                tryCompare(place, "height", 80);
                tryCompare(place, "opacity", 1);
                tryCompare(findChild(panel, "upperDelimiter"), "opacity", 1);
                compare(panel.height, panel.implicitHeight);
                mouseClick(panel, 20, 20);
                compare(panel.collapsed, true);
                tryCompare(place, "height", 0);
            } else {
                wait(300);
                compare(place.height, 0);
            }
        }

        function test_headerHeight() {
            var header = createTemporaryObject(headerComponent, root, { title: "Monthly payment" });
            compare(findChild(header, "subTitle").visible, false);
            compare(header.implicitHeight, Consts.commonHeaderHeight);
            header.subTitle = "Until Apr, 2030";
            compare(findChild(header, "subTitle").visible, true);
            verify(header.implicitHeight >= Consts.commonHeaderHeight);
        }

        // A panel sized by its header's natural width would otherwise feed its width
        // back into itself (a binding loop while a page is built a little at a time).
        function test_headerNaturalWidthIgnoresTheGivenWidth() {
            var header = createTemporaryObject(headerComponent, root, {
                title: "Monthly payment", subTitle: "Until Apr, 2030, when the insurance ends", rightText: "$1.00"
            });
            header.width = 300;
            waitForRendering(header);
            var natural = header.implicitWidth;
            header.width = 600;
            waitForRendering(header);
            compare(header.implicitWidth, natural);
            // The subtitle still uses the room it is given.
            var subTitle = findChild(header, "subTitle");
            verify(subTitle.width > 300, subTitle.width);
            // The natural width is what the row asks for, with or without the arrow (the
            // row rounds some sizes to whole pixels).
            var row = header.children[0];
            fuzzyCompare(header.implicitWidth, row.implicitWidth + 40, 1);
            header.collapsingEnabled = false;
            waitForRendering(header);
            fuzzyCompare(header.implicitWidth, row.implicitWidth + 40, 1);
        }

        function test_valueControl() {
            var control = createTemporaryObject(valueComponent, root);
            compare(findChild(control, "title").text, "Title");
            compare(findChild(control, "value").text, "$12,345.67");
            control.formatFunction = function(v) { return "<" + v + ">"; };
            control.value = 5;
            compare(findChild(control, "value").text, "<5>");
        }

        function test_mortgageWithPmi() {
            var holder = createMortgage(30000);
            var calc = holder.calc;
            var page = holder.page;
            verify(calc.hasPmi);
            tryVerify(function() {
                return shownBlocks(page).join() === "pmiBlock,paymentPanel,totalsPanel,extraPanel,payoffPanel,table";
            }, 5000, shownBlocks(page).join());

            var month = Utils.monthToStr(calc.pmiValidBefore);
            var pmi = headerTexts(findChild(page, "pmiPanel"));
            compare(pmi.title, "Monthly payment");
            compare(pmi.subTitle, "Until " + month);
            compare(pmi.rightText, money(calc.paymentPerMonth));
            var payment = headerTexts(findChild(page, "paymentPanel"));
            compare(payment.subTitle, "After " + month);
            compare(payment.rightText, money(calc.paymentPerMonthWithoutPmi));
            var totals = headerTexts(findChild(page, "totalsPanel"));
            compare(totals.title, "Total of 360 payments");
            compare(totals.rightText, money(calc.totalPayment));

            // Every panel that can open starts closed; the payoff panel is always open.
            compare(findChild(page, "pmiPanel").collapsed, true);
            compare(findChild(page, "paymentPanel").collapsed, true);
            compare(findChild(page, "totalsPanel").collapsed, true);
            var payoff = findChild(page, "payoffPanel");
            compare(payoff.collapsingEnabled, false);
            compare(headerTexts(payoff).title, "Payoff date");
            compare(headerTexts(payoff).rightText, Utils.monthToStr(calc.lastPaymentDate));

            compare(headerColumns(findChild(page, "table")), 5);
        }

        function test_mortgageWithoutPmi() {
            var holder = createMortgage(90000);
            var page = holder.page;
            verify(!holder.calc.hasPmi);
            wait(500);
            compare(shownBlocks(page).join(), "paymentPanel,totalsPanel,extraPanel,payoffPanel,table");
            compare(findChild(page, "pmiBlock").implicitHeight, 0);
            var payment = headerTexts(findChild(page, "paymentPanel"));
            compare(payment.subTitle, "");
            compare(payment.subTitleShown, false);
        }

        // Samples the height the layout gives the block every frame until `done`.
        // Every height the block takes until done(): each step of its animation, however
        // seldom a loaded machine lets the test look.
        function heightsUntil(block, done) {
            var heights = [block.height];
            var record = function() { heights.push(block.height); };
            block.heightChanged.connect(record);
            for (var waited = 0; waited < 10000 && !done(); waited += 16)
                wait(16);
            block.heightChanged.disconnect(record);
            verify(done(), heights.join());
            return heights;
        }

        function between(heights, low, high) {
            return heights.filter(function(h) { return h > low && h < high; }).length;
        }

        // The PMI block grows into its place when PMI starts and shrinks away when it ends.
        function test_pmiTurnedOnAndOffAtRunTime() {
            var holder = createMortgage(90000);
            var page = holder.page;
            var block = findChild(page, "pmiBlock");
            var panel = findChild(page, "pmiPanel");
            wait(500);
            compare(block.height, 0);

            holder.calc.downPayment = 30000;
            tryVerify(function() { return holder.calc.hasPmi; });
            verify(block.visible, "visible at once");
            var full = panel.implicitHeight;
            verify(full > 40);
            var grown = heightsUntil(block, function() { return block.height === full; });
            verify(between(grown, 0, full) >= 1, "grows through in-between heights: " + grown.join());
            tryVerify(function() {
                return shownBlocks(page).join() === "pmiBlock,paymentPanel,totalsPanel,extraPanel,payoffPanel,table";
            }, 5000, shownBlocks(page).join());

            holder.calc.downPayment = 90000;
            tryVerify(function() { return !holder.calc.hasPmi; });
            compare(block.opacity, 0, "nothing drawn at once");
            // Once collapsed the block is hidden, and a layout no longer sets its height.
            var shrunk = heightsUntil(block, function() { return !block.visible; });
            verify(between(shrunk, 0, full) >= 1, "shrinks through in-between heights: " + shrunk.join());
            compare(block.implicitHeight, 0);
            compare(shownBlocks(page).join(), "paymentPanel,totalsPanel,extraPanel,payoffPanel,table");
        }

        function test_chartFollowsTheCalculation() {
            var holder = createMortgage(30000);
            var chart = findChild(holder.page, "chart");
            compare(chart.height, 200);
            compare(chart.border, 20);
            compare(chart.width, findChild(holder.page, "payoffPanel").width - 20);
            tryCompare(chart, "maximum", holder.calc.graphicMaximum, 5000);
            waitForRendering(chart);
            // The window's picture where the chart is: the first bar's column holds its
            // three colours, the gap after it holds none.
            var image = grabImage(root);
            var origin = chart.mapToItem(root, 0, 0);
            var n = holder.calc.annualModel.rowCount;
            var barWidth = (chart.width - 4 * (n - 1)) / n;
            var found = { principal: false, interest: false, taxes: false };
            for (var y = 21; y < 180; ++y) {
                var c = image.pixel(origin.x + barWidth / 2, origin.y + y);
                if (c.g > c.r + 0.05 && c.g > c.b + 0.1)
                    found.principal = true;
                else if (c.r > c.b + 0.15 && c.g > c.b + 0.1)
                    found.interest = true;
                else if (c.b > c.g + 0.1)
                    found.taxes = true;
                var gap = image.pixel(origin.x + Math.floor(barWidth) + 2, origin.y + y);
                // Only the curve may cross the gap.
                verify(Qt.colorEqual(gap, "white") || gap.r > gap.g + 0.1, "gap at " + y + ": " + gap);
            }
            compare(found, { principal: true, interest: true, taxes: true });
        }

        function test_modeSwitchChangesOnlyTheTable() {
            var holder = createMortgage(30000);
            var calc = holder.calc;
            var page = holder.page;
            var table = findChild(page, "table");
            var chart = findChild(page, "chart");
            tryCompare(chart, "maximum", calc.graphicMaximum, 5000);
            var names = ["pmiPanel", "paymentPanel", "totalsPanel", "payoffPanel"];
            var before = names.map(function(n) { return JSON.stringify(headerTexts(findChild(page, n))); });
            var maximum = chart.maximum;
            var annualRows = calc.currentModel.rowCount;
            verify(annualRows === 30 || annualRows === 31);
            compare(table.showMonths, false);

            calc.mode = BaseCalc.Monthly;
            tryCompare(calc.currentModel, "rowCount", 360, 10000);
            compare(table.showMonths, true);
            compare(table.model, calc.currentModel);
            tryCompare(table, "implicitHeight", table.headerHeight + 360 * 30 + table.radius);
            var after = names.map(function(n) { return JSON.stringify(headerTexts(findChild(page, n))); });
            compare(after, before);
            compare(chart.maximum, maximum);
        }

        function test_moveToTop() {
            var holder = createMortgage(30000);
            var page = holder.page;
            var flick = findChild(page, "flickable");
            var animation = findChild(page, "toTopAnimation");
            page.moveToTop();
            compare(animation.running, false);
            tryVerify(function() { return flick.contentHeight > flick.height + 500; }, 5000);
            flick.contentY = 500;
            page.moveToTop();
            compare(animation.running, true);
            tryCompare(flick, "contentY", 0, 5000);
        }

        function test_currencyChangeReRenders() {
            var holder = createMortgage(30000);
            var page = holder.page;
            var payment = findChild(page, "paymentPanel");
            compare(headerTexts(payment).rightText.charAt(0), "$");
            Consts.settings.currencyLocale = "en-GB";
            compare(headerTexts(payment).rightText, money(holder.calc.paymentPerMonthWithoutPmi));
            compare(headerTexts(payment).rightText.charAt(0), "£");
        }

        function test_loan() {
            var holder = createTemporaryObject(loanComponent, root);
            var calc = holder.calc;
            var page = holder.page;
            tryCompare(calc.monthlyModel, "rowCount", 360, 10000);
            compare(shownBlocks(page).join(), "paymentPanel,totalsPanel,extraPanel,payoffPanel,table");
            var payment = headerTexts(findChild(page, "paymentPanel"));
            compare(payment.title, "Monthly payment");
            compare(payment.rightText, money(calc.monthlyPaymentWithPmi));
            compare(findChild(findChild(page, "paymentPanel"), "arrow").visible, false);
            var totals = headerTexts(findChild(page, "totalsPanel"));
            compare(totals.title, "Total of " + calc.totalPayments + " payments");
            compare(totals.rightText, money(calc.totalInterest + calc.totalPrincipal));
            compare(headerTexts(findChild(page, "payoffPanel")).rightText,
                    Utils.monthToStr(calc.lastPaymentDate));
            compare(headerColumns(findChild(page, "table")), 4);
        }

        // Paid every two weeks, ahead: each payment, its monthly equivalent and what
        // paying ahead saves against monthly; paid monthly again the panel goes.
        function test_paidEveryTwoWeeks() {
            var holder = createTemporaryObject(loanComponent, root);
            var calc = holder.calc;
            var page = holder.page;
            tryCompare(calc.monthlyModel, "rowCount", 360, 10000);
            calc.paymentFrequency = "acceleratedBiweekly";
            tryVerify(function() { return calc.acceleratedMonthsSaved > 0; }, 10000);
            compare(shownBlocks(page).join(),
                    "paymentPanel,totalsPanel,frequencyPanel,extraPanel,payoffPanel,table");
            var panel = headerTexts(findChild(page, "frequencyPanel"));
            compare(panel.title, money(calc.payment) + " every two weeks (" + money(calc.monthlyPaymentWithPmi)
                    + " a month)");
            var years = Math.floor(calc.acceleratedMonthsSaved / 12);
            var months = calc.acceleratedMonthsSaved % 12;
            verify(years >= 4 && months > 0, calc.acceleratedMonthsSaved);
            compare(panel.subTitle, "Paid off " + years + " years " + months + (months === 1 ? " month" : " months")
                    + " sooner, " + money(calc.acceleratedSaving) + " less interest");
            calc.paymentFrequency = "monthly";
            tryCompare(calc.monthlyModel, "rowCount", 360, 10000);
            compare(shownBlocks(page).join(), "paymentPanel,totalsPanel,extraPanel,payoffPanel,table");
        }
    }
}
