// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import Ondrix 1.0
import "common/Constants.js" as Consts

// Turns `value` into a money text that follows the currency setting.
QtObject {
    id: formatter

    /// The amount; default 0.
    property real value: 0
    /// The money text; written only by the formatter; default "".
    property string text: ""
    /// False cuts the fraction off (not rounded); set once at creation; default true.
    property bool fractional: true
    /// Follows the currency setting; default Consts.settings.currencyLocale.
    property string currencyLocale: Consts.settings.currencyLocale
    /// Format function for value displays: ignores its argument, returns `text`.
    property var formatFunction: function (v) { return formatter.text; }

    function updateText() {
        text = Tools.toLocaleCurrencyString(Consts.settings.currencyLocale, value, fractional);
    }

    onValueChanged: updateText()
    onCurrencyLocaleChanged: updateText()
    Component.onCompleted: updateText()
}
