#include "tintedicons.h"

#include "tintediconprovider.h"

QUrl TintedIcons::url(const QUrl &icon, const QColor &color) const
{
    return TintedIconProvider::url(icon, color);
}
