// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick 2.2

// Page and panel titles.
TextCtl {
    font.weight: Font.DemiBold
    font.pixelSize: 24
}
