// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tintediconprovider.h"

#include <QDebug>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace {

// The size an image is decoded at for a requested source size, as the engine's own
// image loading computes it for formats that do not scale: never larger than the file.
QSize loadSize(const QSize &original, const QSize &requested)
{
    if ((requested.width() <= 0 && requested.height() <= 0) || original.isEmpty())
        return QSize();
    qreal ratio = 0.0;
    if (requested.width() > 0 && requested.width() < original.width())
        ratio = qreal(requested.width()) / original.width();
    if (requested.height() > 0 && requested.height() < original.height()) {
        const qreal heightRatio = qreal(requested.height()) / original.height();
        if (ratio == 0.0 || heightRatio < ratio)
            ratio = heightRatio;
    }
    if (ratio <= 0.0)
        return QSize();
    return QSize(qRound(original.width() * ratio), qRound(original.height() * ratio));
}

// Only the program's own resources and local files: an icon address comes from the
// stored favorites too, and must not become a request to a host.
QString localPath(const QUrl &icon)
{
    if (icon.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + icon.path();
    if (icon.isLocalFile())
        return icon.toLocalFile();
    return QString();
}

inline int toByte(double value)
{
    return std::clamp(int(std::lround(value * 255.0)), 0, 255);
}

} // namespace

TintedIconProvider::TintedIconProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{ }

QString TintedIconProvider::name()
{
    return QStringLiteral("tinted");
}

QUrl TintedIconProvider::url(const QUrl &icon, const QColor &color)
{
    if (icon.isEmpty())
        return QUrl();
    return QUrl(QStringLiteral("image://%1/%2/%3")
                    .arg(name(), QStringLiteral("%1").arg(quint64(color.rgba64()), 16, 16, QLatin1Char('0')),
                         QString::fromLatin1(icon.toString(QUrl::FullyEncoded).toUtf8().toHex())));
}

QImage TintedIconProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const int slash = id.indexOf(QLatin1Char('/'));
    bool colorRead = false;
    const QColor color = QColor::fromRgba64(QRgba64::fromRgba64(id.left(slash).toULongLong(&colorRead, 16)));
    const QUrl icon(QString::fromUtf8(QByteArray::fromHex(id.mid(slash + 1).toLatin1())));
    const QString path = localPath(icon);
    if (slash != 16 || !colorRead || path.isEmpty()) {
        qWarning().noquote() << "<6d3b9e20> Tinted icon not found:" << id;
        return QImage();
    }

    QImageReader reader(path);
    const QSize scaled = loadSize(reader.size(), requestedSize);
    if (scaled.isValid())
        reader.setScaledSize(scaled);
    const QImage image = reader.read();
    if (image.isNull()) {
        qWarning().noquote() << "<6d3b9e21> Tinted icon not readable:" << icon.toString()
                             << reader.errorString();
        return QImage();
    }
    if (size)
        *size = image.size();
    return tint(image, color);
}

QImage TintedIconProvider::tint(const QImage &image, const QColor &color)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The effect's shader, on premultiplied texels and a premultiplied tint:
    // mix(rgb / max(a, 1/256), tint.rgb / max(tint.a, 1/256), tint.a) * a, alpha a.
    const double tintAlpha = color.alphaF();
    const double floor = 1.0 / 256.0;
    const double tintRed = color.redF() * tintAlpha / std::max(tintAlpha, floor);
    const double tintGreen = color.greenF() * tintAlpha / std::max(tintAlpha, floor);
    const double tintBlue = color.blueF() * tintAlpha / std::max(tintAlpha, floor);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = line[x];
            const double alpha = qAlpha(pixel) / 255.0;
            const double divisor = std::max(alpha, floor);
            auto channel = [&](int value, double tinted) {
                const double own = value / 255.0 / divisor;
                return toByte((own + (tinted - own) * tintAlpha) * alpha);
            };
            line[x] = qRgba(channel(qRed(pixel), tintRed), channel(qGreen(pixel), tintGreen),
                            channel(qBlue(pixel), tintBlue), qAlpha(pixel));
        }
    }
    return result;
}
