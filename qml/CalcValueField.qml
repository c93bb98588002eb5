// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2

// A number field that edits one input of a calculation, both ways: edits go to the
// calculation; what it holds (a favorite loaded, an offer shown, a refused value
// kept) comes back into the field.
ValueSpinControl {
    id: root

    /// The MortgageCalc or LoanCalc edited; default null.
    property var calc: null
    /// The name of its input; default "".
    property string calcProperty: ""
    /// The field shows the input times this (100 for a fraction shown in percent); default 1.
    property real scale: 1

    // Rounded so that a fraction shown in percent reads back as the same fraction.
    function __calcValue() {
        return calc && calcProperty !== "" ? Math.round(calc[calcProperty] * scale * 1e6) / 1e6 : 0
    }

    function __show() {
        value = __calcValue()
    }

    value: __calcValue()
    // A handler, not a binding: a refused value comes straight back into the field.
    onValueChanged: {
        if (calc && calcProperty !== "")
            calc[calcProperty] = value / scale
    }

    CalcInputLink {
        calc: root.calc
        calcProperty: root.calcProperty
        onInputChanged: root.__show()
    }
}
