// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tintedicons.h"

#include "tintediconprovider.h"

QUrl TintedIcons::url(const QUrl &icon, const QColor &color) const
{
    return TintedIconProvider::url(icon, color);
}
