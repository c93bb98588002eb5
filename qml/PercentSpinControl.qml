// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import "common/Utils.js" as Utils

// A percent row of the calculator forms (PMI, a tax rate): shown with three decimals,
// 0 to 10 unless set otherwise, typed to a thousandth.
ValueSpinControl {
    id: root

    minimum: 0
    maximum: 10
    increment: 0.01
    formatFunction: Utils.percentToStr
    validator: DoubleValidator {
        bottom: root.minimum
        top: root.maximum
        decimals: 3
        notation: DoubleValidator.StandardNotation
    }
}
