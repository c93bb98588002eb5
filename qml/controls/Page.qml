// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2

// One page of a PageControl: its tab's title and icon and the page's body.
QtObject {
    /// Label of the page's tab; default "".
    property string title: ""
    /// Image URL of the page's tab icon; default "" (no icon).
    property string icon: ""
    /// The page itself (default property); default null.
    default property Item body: null
}
