// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQml 2.2
import QtTest 1.0
import Qt.labs.settings 1.0 as Labs
import Ondrix 1.0
import "qrc:/qml/common/Constants.js" as Consts
import "../../../common/TestHelpers.js" as H

// The whole main page against the live service: an offer taken to the mortgage
// calculator, and the offers ranked by their cost over the years the loan is kept.
Item {
    id: root

    width: 1024
    height: 600

    Component {
        id: resultsSettings

        Labs.Settings {
            property int keepYears: -1
            property bool sortByCost: false

            category: "ratesResults"
        }
    }

    // Reads the rows of a schedule.
    Component {
        id: rowReader

        Instantiator {
            delegate: QtObject {
                property real interest: model.interest
            }
        }
    }

    TestCase {
        id: test

        property var main: null


        function ratesPage() {
            return H.child(test, main, "ratesPage");
        }

        function list() {
            return H.child(test, ratesPage(), "resultsList");
        }

        function search(amount, percent, product, formName) {
            var form = H.child(test, ratesPage(), formName || "purchaseForm");
            form.loanAmount = amount;
            form.percentDown = percent;
            form.productType = product;
            form.zipCode = "10001";
            // The page appears through a snapshot of itself, its own items hidden meanwhile:
            // click once they are shown.
            var button = H.child(test, form, "searchButton");
            tryVerify(function () { return button.visible && button.enabled; }, 10000, "search button shown");
            var sent = server.requestCount("POST /mortgage-rates/");
            mouseClick(button);
            tryVerify(function () { return server.requestCount("POST /mortgage-rates/") > sent; }, 10000, "search sent");
            tryCompare(H.child(test, ratesPage(), "busyBar"), "visible", false, 30000);
            tryVerify(function () { return list().count > 0; }, 10000, "offers");
            wait(1200); // the rows slide in
        }

        function rowItem(index) {
            var view = list();
            view.positionViewAtIndex(index, ListView.Contain);
            wait(50);
            for (var i = 0; i < view.contentItem.children.length; ++i) {
                var row = view.contentItem.children[i];
                if (row.index === index && row.item)
                    return row;
            }
            fail("no row " + index);
        }

        function column(role) {
            var model = list().model;
            var out = [];
            for (var i = 0; i < model.rowCount; ++i)
                out.push(model.rowData(i, role));
            return out;
        }

        name: "OfferCostLive"
        when: windowShown

        function init() {
            Consts.settings.currencyLocale = "en-US";
            var component = Qt.createComponent("qrc:/qml/MainPage.qml");
            compare(component.status, Component.Ready, component.errorString());
            main = component.createObject(root, { width: 1024, height: 600 });
            verify(main);
            main.selectedPage = 2;
            waitForRendering(main);
            wait(900);
        }

        function cleanup() {
            main.destroy();
            main = null;
            openedUrls.clear();
            wait(300);
        }

        function test_offerToCalculator() {
            search(300000, 20, RatesModel.Year15);
            var rates = column(RatesModel.RateRole);
            var at = rates.indexOf("5.875");
            verify(at >= 0, "a 15-year offer at 5.875 %: " + rates);
            var estPayment = list().model.rowData(at, RatesModel.PaymentPerMonthRole);

            var calc = H.child(test, main, "mortgageCalc");
            var taxes = H.child(test, main, "taxesField").value;
            var insurance = H.child(test, main, "insuranceField").value;
            var pmi = H.child(test, main, "pmiField").value;
            H.child(test, H.child(test, main, "calcPage"), "pageControl").selectedPage = 1;

            mouseClick(H.child(test, rowItem(at), "calculateButton"));
            compare(main.selectedPage, 0);
            compare(H.child(test, H.child(test, main, "calcPage"), "pageControl").selectedPage, 0);
            // The action is not the row's click: no lender's page was opened.
            compare(openedUrls.urls.length, 0);

            tryCompare(calc, "rate", 0.05875, 5000);
            compare(calc.term, 15);
            compare(calc.price, 300000);
            compare(calc.downPayment, 60000);
            // The other inputs keep their values.
            compare(H.child(test, main, "taxesField").value, taxes);
            compare(H.child(test, main, "insuranceField").value, insurance);
            compare(H.child(test, main, "pmiField").value, pmi);
            // Principal and interest are the offer's payment, to the cent.
            tryVerify(function () { return calc.totalPrincipal === 240000; }, 5000);
            var principalAndInterest = calc.paymentPerMonthWithoutPmi - calc.taxPerMonth - calc.insurancePerMonth;
            compare(Tools.toLocaleCurrencyString("en-US", principalAndInterest), "$" + estPayment);
        }

        // An offer of the refinance tab fills the refinance calculator: rate, term, points
        // and fees, and the searched amount as the balance only while that is 0.
        function test_refinanceOfferToCalculator_data() {
            return [{ tag: "no balance yet", balance: 0, expected: 280000 },
                    { tag: "balance kept", balance: 123456, expected: 123456 }];
        }

        function test_refinanceOfferToCalculator(data) {
            var calcPage = H.child(test, main, "calcPage");
            var balanceField = H.child(test, calcPage, "refinanceBalanceField");
            balanceField.value = data.balance;
            H.child(test, ratesPage(), "ratesTabs").selectedPage = 1;
            wait(700); // the tab slides in
            search(280000, 20, RatesModel.Year20, "refinanceForm");
            var model = list().model;
            var rate = parseFloat(model.rowData(0, RatesModel.RateRole));
            var points = parseFloat(model.rowData(0, RatesModel.PointsRole));
            var fees = parseFloat(String(model.rowData(0, RatesModel.FeesRole)).replace(/,/g, ""));
            verify(isFinite(rate) && isFinite(points) && isFinite(fees), [rate, points, fees].join(" "));

            mouseClick(H.child(test, rowItem(0), "calculateButton"));
            compare(main.selectedPage, 0);
            compare(H.child(test, calcPage, "pageControl").selectedPage, 2);
            compare(openedUrls.urls.length, 0);

            var calc = H.child(test, calcPage, "refinanceCalc");
            tryCompare(calc, "rate", rate / 100, 5000);
            compare(calc.term, 20);
            compare(calc.points, points);
            compare(calc.closingCosts, fees);
            compare(calc.currentBalance, data.expected);
            tryVerify(function () { return calc.newPayment > 0 && calc.inputError === ""; }, 5000);
        }

        // An ARM offer in the calculator: the interest of its first 12 x N payments plus
        // the points and fees is the cost the rates page shows over N years.
        function test_armOfferCostAgrees_data() {
            return [{ tag: "5 years", years: 5, combo: 1 }, { tag: "7 years", years: 7, combo: 2 },
                    { tag: "10 years", years: 10, combo: 3 }];
        }

        function test_armOfferCostAgrees(data) {
            H.child(test, ratesPage(), "keepYearsCombo").currentIndex = data.combo;
            search(300000, 20, RatesModel.ARM51);
            var model = list().model;
            compare(model.keepYears, data.years);
            var number = function (text) { return parseFloat(String(text).replace(/[$,]/g, "")); };
            var cost = model.rowData(0, RatesModel.CostRole);
            verify(isFinite(cost), "the first offer has a cost: " + cost);
            var upfront = number(model.rowData(0, RatesModel.PointsRole)) / 100 * 240000
                    + number(model.rowData(0, RatesModel.FeesRole));
            var terms = model.armTerms(0);
            verify(terms.fullyIndexedRate > 0 && terms.firstCap > 0, JSON.stringify(terms));

            mouseClick(H.child(test, rowItem(0), "calculateButton"));
            var calc = H.child(test, main, "mortgageCalc");
            tryCompare(calc, "armFixedYears", 5, 5000);
            compare(calc.armFullyIndexedRate, terms.fullyIndexedRate);
            compare(calc.armFloorRate, terms.floorRate);
            tryVerify(function () { return calc.totalPrincipal === 240000 && calc.armFirstAdjustedPayment > 0; },
                      5000, "the offer calculated");
            var rows = rowReader.createObject(test, { model: calc.monthlyModel });
            var interest = 0;
            for (var i = 0; i < 12 * data.years; ++i)
                interest += rows.objectAt(i).interest;
            rows.destroy();
            compare(Math.round((upfront + interest) * 100), Math.round(cost * 100));

            // The stored form and years as the other tests expect them.
            calc.armFixedYears = 0;
            H.child(test, main, "priceField").value = 250000;
            H.child(test, ratesPage(), "keepYearsCombo").currentIndex = 2;
        }

        function test_sortByCost() {
            search(300000, 20, RatesModel.Year30);
            var model = list().model;
            var byApr = column(RatesModel.AdvertiserRole);
            compare(H.child(test, ratesPage(), "costBar").keepYears, 7);
            verify(!model.sortByCost);

            mouseClick(H.child(test, ratesPage(), "sortByCost"));
            tryCompare(model, "sortByCost", true);
            var costs = column(RatesModel.CostRole);
            for (var i = 1; i < costs.length; ++i)
                verify(costs[i - 1] <= costs[i], "ascending costs: " + costs);
            compare(column(RatesModel.AdvertiserRole).slice().sort(), byApr.slice().sort());
            wait(1200);
            verify(H.child(test, rowItem(0), "costText").text.indexOf("Cost over 7 years: ") === 0);

            // Three years: the list is ranked again, and both choices are kept.
            var combo = H.child(test, ratesPage(), "keepYearsCombo");
            combo.currentIndex = 0;
            compare(model.keepYears, 3);
            var shorter = column(RatesModel.CostRole);
            for (i = 1; i < shorter.length; ++i)
                verify(shorter[i - 1] <= shorter[i]);
            // The store is written a moment later.
            tryVerify(function () {
                var stored = resultsSettings.createObject(root);
                var kept = stored.keepYears === 3 && stored.sortByCost;
                stored.destroy();
                return kept;
            }, 5000, "choices stored");

            mouseClick(H.child(test, ratesPage(), "sortByApr"));
            compare(column(RatesModel.AdvertiserRole), byApr);
            combo.currentIndex = 2;
            compare(model.keepYears, 7);
        }
    }
}
