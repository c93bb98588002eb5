// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2

// A share of income in percent, 0 to 100 in steps of one; a typed number outside
// that is refused with a message.
PercentSpinControl {
    maximum: 100
    increment: 1
    outOfRangeMessage: qsTr("A limit is a share of income: from 0% to 100%.")
    // Any number can be typed, so that one out of range is answered, not swallowed.
    validator: DoubleValidator {
        decimals: 3
        notation: DoubleValidator.StandardNotation
    }
}
