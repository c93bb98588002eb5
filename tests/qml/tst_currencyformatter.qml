// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import QtTest 1.0
import "qrc:/qml"
import "qrc:/qml/common/Constants.js" as Consts

Item {
    id: root

    Component {
        id: formatterComponent

        CurrencyFormatter {}
    }

    TestCase {
        name: "CurrencyFormatter"
        when: windowShown

        function cleanup() {
            Consts.settings.currencyLocale = "en-US";
        }

        function test_textAtCreation() {
            var f = formatterComponent.createObject(root, { value: 1234.56 });
            compare(f.text, "$1,234.56");
            f.destroy();
        }

        function test_followsValue_data() {
            return [
                { tag: "cents", value: 1234.99, fractional: true, text: "$1,234.99" },
                { tag: "cut, not rounded", value: 1234.99, fractional: false, text: "$1,234" },
                { tag: "zero", value: 0, fractional: true, text: "$0.00" },
                { tag: "zero whole", value: 0, fractional: false, text: "$0" }
            ];
        }

        function test_followsValue(data) {
            var f = formatterComponent.createObject(root, { fractional: data.fractional });
            f.value = data.value;
            compare(f.text, data.text);
            f.destroy();
        }

        function test_followsCurrencySetting() {
            var f = formatterComponent.createObject(root, { value: 2500.5, fractional: false });
            compare(f.text, "$2,500");
            Consts.settings.currencyLocale = "en-GB";
            compare(f.currencyLocale, "en-GB");
            compare(f.text, "\u00a32,500");
            Consts.settings.currencyLocale = "zh";
            compare(f.text, "\u51432,500");
            f.destroy();
        }

        function test_formatFunction() {
            var f = formatterComponent.createObject(root, { value: 10 });
            var display = Qt.createQmlObject("import QtQuick 2.2; Text { property var fmt; text: fmt ? fmt(12345) : \"\" }", root);
            display.fmt = f.formatFunction;
            compare(display.text, "$10.00", "ignores its argument");
            f.value = 42.5;
            compare(display.text, "$42.50", "a binding follows the formatter's text");
            display.destroy();
            f.destroy();
        }
    }
}
