// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2

// One amount of the extra payments: from 0 up to 100,000,000, in cents at most.
ValueSpinControl {
    id: root

    minimum: 0
    maximum: 100000000
    validator: DoubleValidator {
        bottom: root.minimum
        top: root.maximum
        decimals: 2
        notation: DoubleValidator.StandardNotation
    }
}
