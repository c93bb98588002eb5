// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2

// For one calculation of the calculator: keeps its extra payments with the form's
// stored inputs, and shows its details from the top only when a form input changed
// the schedule's length; an edit of the extra payments, made inside the details,
// leaves them where the user is.
QtObject {
    id: root

    /// The MortgageCalc or LoanCalc of the form; default null.
    property var calc: null
    /// Its details page (with moveToTop()); default null.
    property var details: null
    /// The settings group of the form's inputs; default "".
    property string group: ""

    // The form's inputs (the extra payments are not among them) now, and as of the
    // last change of the schedule's length or edit of the extra payments.
    readonly property string __inputs: calc ? [calc.rate, calc.term, calc.startDate, calc.price,
                                               calc.downPayment, calc.tax, calc.insurance, calc.pmi,
                                               calc.principal, calc.paymentFrequency, calc.compounding].join("|") : ""
    property string __seen: ""

    function __extrasEdited() {
        __seen = __inputs
        calc.saveExtras(group)
    }

    Component.onCompleted: {
        __seen = __inputs
        calc.loadExtras(group)
    }

    property Connections __extras: Connections {
        target: root.calc
        function onExtraMonthlyChanged() { root.__extrasEdited() }
        function onExtraYearlyChanged() { root.__extrasEdited() }
        function onExtraOnceChanged() { root.__extrasEdited() }
        function onExtraOnceDateChanged() { root.__extrasEdited() }
        // The adjustable rate and the recast are kept the same way.
        function onExtraLowersPaymentChanged() { root.__extrasEdited() }
        function onArmFixedYearsChanged() { root.__extrasEdited() }
        function onArmAdjustMonthsChanged() { root.__extrasEdited() }
        function onArmFullyIndexedRateChanged() { root.__extrasEdited() }
        function onArmFirstCapChanged() { root.__extrasEdited() }
        function onArmPeriodicCapChanged() { root.__extrasEdited() }
        function onArmLifeCapChanged() { root.__extrasEdited() }
        function onArmFloorRateChanged() { root.__extrasEdited() }
        function onArmWorstCaseChanged() { root.__extrasEdited() }
        // So are the frequency and the compounding, inputs of the form: the details go to the top.
        function onPaymentFrequencyChanged() { root.calc.saveExtras(root.group) }
        function onCompoundingChanged() { root.calc.saveExtras(root.group) }
    }

    property Connections __rows: Connections {
        target: root.calc ? root.calc.monthlyModel : null
        function onRowCountChanged() {
            if (root.__inputs !== root.__seen)
                root.details.moveToTop()
            root.__seen = root.__inputs
        }
    }
}
