// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import Qt.labs.settings 1.0

// The interface's preferences, stored in the group "main". Created once by
// common/Constants.js and reached everywhere as Consts.settings.
Settings {
    /// Locale name that formats every money text; default "en-US".
    property string currencyLocale: "en-US"
    /// Puts the plus and minus buttons of the calculator rows on the left; default false.
    property bool leftHandled: false

    category: "main"
}
