// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>

/// The documents' way to the tinted-icon provider (TintedIcons in the module): hands
/// out the image address of an icon in a colour.
class TintedIcons : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// The image address of `icon` drawn in `color`; empty for an empty icon.
    Q_INVOKABLE QUrl url(const QUrl &icon, const QColor &color) const;
};
