// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2

// Passes on the change signal of one input of a calculation named at run time, so
// that a field can show what the calculation holds.
QtObject {
    id: root

    /// The MortgageCalc or LoanCalc; default null.
    property var calc: null
    /// The name of its input; default "".
    property string calcProperty: ""

    /// The input changed, or was refused and kept its value, or another calculation is linked.
    signal inputChanged()

    // The signal connected now; null: none.
    property var __signal: null

    function __watch() {
        if (__signal)
            __signal.disconnect(inputChanged)
        __signal = calc && calcProperty !== "" ? calc[calcProperty + "Changed"] : null
        if (__signal)
            __signal.connect(inputChanged)
        inputChanged()
    }

    onCalcChanged: __watch()
    onCalcPropertyChanged: __watch()
    Component.onCompleted: __watch()
}
