// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2
import "common/Utils.js" as Utils

// The interest-rate row of the calculator forms: 0.125 (or the minimum set) to 50
// percent in steps of 0.125, starting at 4.5.
ValueSpinControl {
    id: root

    title: qsTr("Rate")
    value: 4.5
    minimum: 0.125
    maximum: 50
    increment: 0.125
    formatFunction: Utils.percentToStr
    validator: DoubleValidator {
        bottom: root.minimum
        top: 50
        decimals: 3
        notation: DoubleValidator.StandardNotation
    }
}
