// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QQuickImageProvider>
#include <QUrl>

/// Draws an icon in one colour for the documents' tinted icons, once per icon, size
/// and colour: the image cache of the engine then shares it between every icon alike.
/// An id is the tint's 64-bit colour value in sixteen hex digits (no precision lost), a
/// slash and the icon's address as hex digits of its UTF-8 text.
class TintedIconProvider : public QQuickImageProvider
{
public:
    TintedIconProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    /// The provider's name in image addresses ("image://NAME/...").
    static QString name();
    /// The address of `icon` tinted with `color`; empty for an empty icon.
    static QUrl url(const QUrl &icon, const QColor &color);
    /// `image`, every pixel given `color` as the overlay effect of the graphical effects
    /// module computes it: an opaque tint replaces the colour and keeps the alpha.
    static QImage tint(const QImage &image, const QColor &color);
};
