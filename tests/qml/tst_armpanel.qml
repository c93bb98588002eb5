// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtTest 1.1
import Ondrix 1.0
import "qrc:/qml"
import "qrc:/qml/controls"
import "qrc:/qml/common/Constants.js" as Consts
import "qrc:/qml/common/Utils.js" as Utils

// The adjustable-rate panel and the recast choice of the details pages.
Item {
    id: root

    width: 800
    height: 600

    MessagePopup {
        id: messages

        objectName: "messagePopup"
    }

    Component {
        id: mortgageComponent

        Item {
            property alias calc: calc
            property alias page: page

            anchors.fill: parent

            MortgageCalc {
                id: calc

                price: 250000
                downPayment: 50000
                rate: 0.04
                term: 30
                tax: 0.012
                insurance: 1500
                pmi: 0.005
                startDate: new Date(2025, 0, 1)
            }

            MortgageDetailsPage {
                id: page

                anchors.fill: parent
                calc: calc
            }
        }
    }

    TestCase {
        name: "ArmPanel"
        when: windowShown

        function money(value) {
            return Tools.toLocaleCurrencyString(Consts.settings.currencyLocale, value, true);
        }

        function header(panel, name) {
            return findChild(panel, name).text;
        }

        function create() {
            Utils.messagePopup = messages;
            var holder = createTemporaryObject(mortgageComponent, root);
            tryCompare(holder.calc.monthlyModel, "rowCount", 360, 5000);
            return holder;
        }

        function openPanel(page, name) {
            var panel = findChild(page, name);
            mouseClick(panel, panel.width / 2, 20);
            compare(panel.collapsed, false);
            tryCompare(findChild(panel, "contentPlace"), "opacity", 1, 2000);
            return panel;
        }

        function typeInto(panel, fieldName, text) {
            var field = findChild(panel, fieldName);
            // Scrolled into view first: the details are taller than the window.
            var flick = findChild(root, "flickable");
            flick.contentY = Math.max(0, field.mapToItem(flick.contentItem, 0, 0).y - 100);
            var editor = findChild(field, "editor");
            mouseClick(editor);
            keyClick(Qt.Key_A, Qt.ControlModifier);
            for (var i = 0; i < text.length; ++i)
                keyClick(text.charAt(i));
            keyClick(Qt.Key_Return);
        }

        function test_typedTermsReachTheCalculationAndTheHeader() {
            var holder = create();
            var calc = holder.calc;
            verify(!findChild(holder.page, "armPanel").visible, "no panel for a fixed rate");
            var extras = openPanel(holder.page, "extraPanel");
            findChild(extras, "armChoiceCombo").currentIndex = 1;
            compare(calc.armFixedYears, 5);
            var panel = findChild(holder.page, "armPanel");
            verify(panel.visible);
            compare(panel.collapsed, false);

            typeInto(panel, "armFullyIndexedRateField", "7.5");
            typeInto(panel, "armFirstCapField", "2");
            typeInto(panel, "armPeriodicCapField", "1");
            typeInto(panel, "armLifeCapField", "5");
            typeInto(panel, "armFloorRateField", "2.75");
            typeInto(panel, "armFixedYearsField", "5");
            compare(calc.armFixedYears, 5);
            compare(calc.armFullyIndexedRate, 0.075);
            compare(calc.armFloorRate, 0.0275);
            tryVerify(function() { return calc.armFirstAdjustedPayment > 0; }, 3000);
            var text = "Payment from Jan 2030: " + money(calc.armFirstAdjustedPayment) + "; at most "
                    + money(calc.armHighestPayment);
            tryCompare(findChild(panel, "subTitle"), "text", text);
            verify(calc.armHighestPayment > calc.armFirstAdjustedPayment);

            // The worst case rises further.
            var expected = calc.armHighestPayment;
            findChild(panel, "armWorstCaseCombo").currentIndex = 1;
            compare(calc.armWorstCase, true);
            tryVerify(function() { return calc.armHighestPayment > expected; }, 3000);
        }

        function test_refusedInputIsShownAgainWithAMessage() {
            var holder = create();
            var calc = holder.calc;
            calc.armFixedYears = 5;
            var panel = findChild(holder.page, "armPanel");
            typeInto(panel, "armFixedYearsField", "7");
            compare(calc.armFixedYears, 7);
            typeInto(panel, "armFixedYearsField", "31");
            compare(calc.armFixedYears, 7);
            compare(findChild(panel, "armFixedYearsField").value, 7);
            tryCompare(messages, "visible", true, 2000);
            verify(findChild(messages, "messagePopupText").text.indexOf("30 years") >= 0,
                   findChild(messages, "messagePopupText").text);
            messages.close();
        }

        function test_loadedCalculationFillsTheFields() {
            var holder = create();
            var calc = holder.calc;
            var panel = findChild(holder.page, "armPanel");
            var extras = openPanel(holder.page, "extraPanel");
            calc.loadFromMap({ price: 250000, downPayment: 50000, rate: 0.05, term: 30,
                               armFixedYears: 3, armAdjustMonths: 6, armFullyIndexedRate: 0.07063,
                               armFirstCap: 0.02, armPeriodicCap: 0.01, armLifeCap: 0.05,
                               armFloorRate: 0.0275, extraLowersPayment: 1 });
            compare(findChild(panel, "armFixedYearsField").value, 3);
            compare(findChild(panel, "armAdjustMonthsField").value, 6);
            compare(findChild(panel, "armFullyIndexedRateField").value, 7.063);
            compare(findChild(panel, "armFloorRateField").value, 2.75);
            compare(findChild(extras, "extraLowersPaymentCombo").currentIndex, 1);
            // The fields' values go back unchanged.
            compare(calc.armFullyIndexedRate, 0.07063);
            compare(calc.armAdjustMonths, 6);
            verify(panel.visible);
            compare(findChild(extras, "armChoiceCombo").currentIndex, 1);

            // Back to a fixed rate: the panel goes, the terms stay for another time.
            findChild(extras, "armChoiceCombo").currentIndex = 0;
            compare(calc.armFixedYears, 0);
            verify(!panel.visible);
            compare(calc.armAdjustMonths, 6);
        }

        function test_recastHeader() {
            var holder = create();
            var calc = holder.calc;
            var panel = openPanel(holder.page, "extraPanel");
            typeInto(panel, "extraOnceField", "30000");
            tryVerify(function() { return calc.paymentsSaved > 0; }, 3000);
            findChild(panel, "extraLowersPaymentCombo").currentIndex = 1;
            compare(calc.extraLowersPayment, true);
            tryCompare(calc, "paymentsSaved", 0, 3000);
            verify(calc.finalPayment < calc.paymentPerMonthWithoutPmi);
            var saved = (Math.round((calc.totalInterest + calc.interestSaved) * 100)
                         - Math.round(calc.totalInterest * 100)) / 100;
            tryCompare(findChild(panel, "subTitle"), "text", "Payment falls to " + money(calc.finalPayment)
                       + " \u2014 " + money(saved) + " less interest");
        }
    }
}
