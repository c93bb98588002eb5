// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2

// The term row of the calculator forms: 1 to 100 years in steps of one, starting at 30.
ValueSpinControl {
    function __yearsText(text) {
        var years = Number(text)
        return isNaN(years) ? text : qsTr("%n year(s)", "", years)
    }

    title: qsTr("Term")
    value: 30
    minimum: 1
    maximum: 100
    increment: 1
    formatFunction: __yearsText
    validator: IntValidator { bottom: 1; top: 100 }
}
