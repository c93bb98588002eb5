// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtQuick.Window 2.2
import QtTest 1.0
import Qt.labs.settings 1.0 as Labs
import Ondrix 1.0
import "qrc:/qml/common/Constants.js" as Consts
import "qrc:/qml/common/Utils.js" as Utils
import "../common/TestHelpers.js" as H

// The settings panel: the currency and hand preferences it stores, the money texts
// that follow them at once, and the version line.
Item {
    id: root

    width: 1024
    height: 600

    Component {
        id: mainReader

        Labs.Settings {
            property string currencyLocale: "unset"
            property string leftHandled: "unset"

            category: "main"
        }
    }

    TestCase {
        id: test

        property var panel: null
        property var form: null
        property var formatter: null

        function create(url, properties) {
            var component = Qt.createComponent(url);
            compare(component.status, Component.Ready, component.errorString());
            var object = component.createObject(root, properties || {});
            verify(object);
            return object;
        }

        function openPanel() {
            panel = create("qrc:/qml/SettingsPopup.qml");
            panel.popup();
            // The panel slides in over 600 ms.
            wait(800);
        }

        function amountShown() {
            return H.child(test, H.child(test, form, "amountField"), "editableTextShown").text;
        }

        function storedMain() {
            H.waitForStore(test);
            var reader = mainReader.createObject(root);
            var values = { currencyLocale: reader.currencyLocale, leftHandled: String(reader.leftHandled) };
            reader.destroy();
            return values;
        }

        name: "SettingsPopup"
        when: windowShown

        function init() {
            Consts.settings.currencyLocale = "en-US";
            Consts.settings.leftHandled = false;
            Consts.applicationUpdateUrl = null;
            form = create("qrc:/qml/RatesForm.qml", { x: 20, y: 20, width: 300, height: 400, loanAmount: 165000 });
            formatter = create("qrc:/qml/CurrencyFormatter.qml", { value: 1234.5 });
        }

        function cleanup() {
            if (panel)
                panel.destroy();
            panel = null;
            form.destroy();
            formatter.destroy();
            Consts.settings.currencyLocale = "en-US";
            Consts.settings.leftHandled = false;
            Consts.applicationUpdateUrl = null;
            wait(50);
        }

        function test_showsStoredPreferences_data() {
            return [
                { tag: "en-US, right", locale: "en-US", left: false, symbol: "$", hand: "Right-Handed" },
                { tag: "fr, left", locale: "fr", left: true, symbol: "€", hand: "Left-Handed" },
                { tag: "ru-RU", locale: "ru-RU", left: false, symbol: Tools.getCurrencySymbols()[7].symbol,
                  hand: "Right-Handed" }
            ];
        }

        function test_showsStoredPreferences(data) {
            Consts.settings.currencyLocale = data.locale;
            Consts.settings.leftHandled = data.left;
            openPanel();
            compare(H.child(test, panel, "currencyCombo").currentItem.text, data.symbol);
            compare(H.child(test, panel, "currencyCombo").currentItem.locale, data.locale);
            compare(H.child(test, panel, "handCombo").currentItem.text, data.hand);
            // Showing the stored values changes nothing.
            compare(Consts.settings.currencyLocale, data.locale);
            compare(Consts.settings.leftHandled, data.left);
        }

        function test_currencyOffered() {
            openPanel();
            var combo = H.child(test, panel, "currencyCombo");
            var symbols = Tools.getCurrencySymbols();
            compare(combo.itemCount, 8);
            for (var i = 0; i < symbols.length; ++i) {
                compare(combo.items[i].locale, symbols[i].locale);
                compare(combo.items[i].text, symbols[i].symbol);
            }
        }

        function test_unknownStoredLocaleFallsBack() {
            Consts.settings.currencyLocale = "xx-YY";
            openPanel();
            compare(Consts.settings.currencyLocale, "en-US");
            compare(H.child(test, panel, "currencyCombo").currentItem.text, "$");
        }

        function test_euroStoredAndShownAtOnce() {
            compare(amountShown(), "$165,000.00");
            compare(formatter.text, "$1,234.50");
            openPanel();
            H.chooseInCombo(test, H.child(test, panel, "currencyCombo"), 1);

            compare(Consts.settings.currencyLocale, "fr");
            compare(H.child(test, panel, "currencyCombo").currentItem.text, "€");
            // Every money text of the calculations follows at once, in the French format;
            // the rates form stays in the dollars its search is in.
            var euros = Tools.toLocaleCurrencyString("fr", 1234.5);
            verify(euros.indexOf("€") > 0 && euros.indexOf(",50") > 0, euros);
            compare(formatter.text, euros);
            compare(amountShown(), "$165,000.00");

            compare(storedMain().currencyLocale, "fr");
        }

        function test_leftHandedStored() {
            openPanel();
            H.chooseInCombo(test, H.child(test, panel, "handCombo"), 1);
            compare(Consts.settings.leftHandled, true);
            compare(storedMain().leftHandled, "true");

            H.chooseInCombo(test, H.child(test, panel, "handCombo"), -1);
            compare(Consts.settings.leftHandled, false);
            compare(storedMain().leftHandled, "false");
        }

        function test_versionLine() {
            openPanel();
            var version = H.child(test, panel, "versionText");
            compare(version.text, "Pellimore<br>Version: <b>1.0.0</b>");
            verify(H.child(test, panel, "checkUpdatesButton").visible);
            verify(!H.child(test, panel, "newVersionButton").visible);
        }

        function test_newVersionKnown() {
            Consts.applicationUpdateUrl = "http://127.0.0.1:9/quarvel-2.0.0.tar.gz";
            openPanel();
            verify(H.child(test, panel, "newVersionButton").visible);
            verify(!H.child(test, panel, "checkUpdatesButton").visible);
        }

        function test_checkForUpdates() {
            openPanel();
            var spy = Qt.createQmlObject("import QtTest 1.0; SignalSpy { signalName: 'checkForNewVersion' }", root);
            spy.target = panel;
            var closed = Qt.createQmlObject("import QtTest 1.0; SignalSpy { signalName: 'popupClosed' }", root);
            closed.target = panel;
            mouseClick(H.child(test, panel, "checkUpdatesButton"));
            compare(spy.count, 1);
            closed.wait(3000);
            verify(!panel.visible);
            spy.destroy();
            closed.destroy();
        }

        function test_escapeCloses() {
            openPanel();
            verify(panel.visible);
            keyClick(Qt.Key_Escape);
            tryCompare(panel, "visible", false, 3000);
        }
    }
}
