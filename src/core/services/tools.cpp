// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QQuickWindow>
#include <QRegularExpression>

namespace {

Tools *s_current = nullptr;

const QChar kYen(0x00A5);
const QChar kFullwidthYen(0xFFE5);
const QChar kYuan(0x5143);

} // namespace

Tools::Tools(QObject *parent)
    : QObject(parent)
{
    // A second instance only logs a critical message and then replaces the first as current().
    if (s_current)
        qCritical("<1660d027>");
    s_current = this;

    // Focus tracking needs a GUI application; under a plain QCoreApplication no window is tracked,
    // no filter is installed, and focusedItem stays null.
    if (auto app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::focusWindowChanged, this, &Tools::trackWindow);
        // focusWindowChanged only reports later changes, so the window that already has the focus
        // is picked up here.
        trackWindow(QGuiApplication::focusWindow());
        app->installEventFilter(this);
    }
}

Tools::~Tools()
{
    untrackWindow();
    // A newer instance may have replaced this one as current(); that one is left in place.
    if (s_current == this)
        s_current = nullptr;
}

Tools *Tools::current()
{
    return s_current;
}

QQuickItem *Tools::focusedItem() const
{
    // qobject_cast of a null or non-Quick window gives null, so no window means no focused item.
    if (auto quickWindow = qobject_cast<QQuickWindow *>(m_window))
        return quickWindow->activeFocusItem();
    return nullptr;
}

void Tools::changeLocale(const QString &locale)
{
    QLocale::setDefault(QLocale(locale));
}

QString Tools::toLocaleCurrencyString(const QString &localeName, double val, bool fractional) const
{
    return currencyText(localeName, val, fractional);
}

QString Tools::currencyText(const QString &localeName, double val, bool fractional)
{
    const QLocale locale(localeName);
    // The text comes from the locale's own currency. The two replacements below change only the
    // yen signs: in "ja" kFullwidthYen becomes kYen, and in "zh" both become kYuan.
    QString text = locale.toCurrencyString(val);

    const QString bcp47 = locale.bcp47Name();
    if (bcp47 == QLatin1String("ja")) {
        text.replace(kFullwidthYen, kYen);
    } else if (bcp47 == QLatin1String("zh")) {
        text.replace(kYen, kYuan);
        text.replace(kFullwidthYen, kYuan);
    }

    // The fraction is cut off, not rounded: with en-US, 1234.99 gives "$1,234.99" and then
    // "$1,234".
    if (!fractional) {
        // The decimal point is escaped because in some locales it is a character the regular
        // expression would otherwise read as special.
        const QRegularExpression fraction(QRegularExpression::escape(locale.decimalPoint())
                                          + QStringLiteral("[0-9]+"));
        text.remove(fraction);
    }
    return text;
}

QVariantList Tools::getCurrencySymbols() const
{
    static const QStringList locales = {
        QStringLiteral("en-US"), QStringLiteral("fr"), QStringLiteral("en-GB"), QStringLiteral("ja"),
        QStringLiteral("en-IN"), QStringLiteral("ko"), QStringLiteral("zh"),    QStringLiteral("ru-RU"),
    };

    QVariantList result;
    result.reserve(locales.size());
    for (const QString &name : locales) {
        // The symbols for "zh" and "ja" are set from the constants, the same characters
        // currencyText puts into its texts.
        QString symbol = QLocale(name).currencySymbol(QLocale::CurrencySymbol);
        if (name == QLatin1String("zh"))
            symbol = QString(kYuan);
        else if (name == QLatin1String("ja"))
            symbol = QString(kYen);
        result.append(QVariantMap{{QStringLiteral("locale"), name}, {QStringLiteral("symbol"), symbol}});
    }
    return result;
}

QStringList Tools::getRatesParams() const
{
    return {QStringLiteral("wg"), QStringLiteral("desktop"), QStringLiteral("cc"), QStringLiteral("US")};
}

bool Tools::isVersionAGreaterB(const QString &a, const QString &b) const
{
    // Empty parts are kept so that "1..2" still has three positions; a part that is empty or not a
    // number counts as 0.
    const QStringList partsA = a.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const QStringList partsB = b.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const auto number = [](const QStringList &parts, int i) {
        if (i >= parts.size())
            return 0;
        bool ok = false;
        const int n = parts.at(i).toInt(&ok, 10);
        return ok ? n : 0;
    };

    // The shorter version is padded with zeros, so "1.2" and "1.2.0" are equal and the result is
    // false; "1.10" is greater than "1.9", because the parts compare as numbers.
    const int count = qMax(partsA.size(), partsB.size());
    for (int i = 0; i < count; ++i) {
        const int na = number(partsA, i);
        const int nb = number(partsB, i);
        if (na != nb)
            return na > nb;
    }
    return false;
}

void Tools::setFocus(QQuickItem *item)
{
    if (!item)
        return;
    // The item's own focus flag is set first, and then each enclosing focus scope is set up to the
    // root.
    item->setFocus(true, Qt::OtherFocusReason);
    // Scopes that lost their focus meanwhile would keep the item from the active focus.
    for (QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
        if (p->flags() & QQuickItem::ItemIsFocusScope)
            p->setFocus(true, Qt::OtherFocusReason);
    }
}

bool Tools::focusGivenByUser() const
{
    // m_focusReason is the reason of the latest FocusIn that eventFilter saw on any Qt Quick item;
    // it stays Other until the first one.
    switch (m_focusReason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

bool Tools::eventFilter(QObject *watched, QEvent *event)
{
    // Qt Quick sends the focus-in event before it reports the new active focus, so the
    // documents see the reason of the change they are told about.
    if (event->type() == QEvent::FocusIn && qobject_cast<QQuickItem *>(watched))
        m_focusReason = static_cast<QFocusEvent *>(event)->reason();
    // The filter only watches and never consumes an event, so every item still gets its focus and
    // other events.
    return QObject::eventFilter(watched, event);
}

void Tools::untrackWindow()
{
    // Disconnecting an invalid connection does nothing, so this is harmless before the first
    // window and when called twice.
    disconnect(m_destroyedConnection);
    disconnect(m_focusConnection);
    m_window = nullptr;
}

void Tools::trackWindow(QWindow *window)
{
    // The connections to the previous window are dropped first, so its signals no longer reach
    // this object.
    untrackWindow();
    m_window = window;
    if (window) {
        // When the window is destroyed, m_window is cleared, so focusedItem() never casts a
        // dangling pointer.
        m_destroyedConnection = connect(window, &QObject::destroyed, this, [this] { untrackWindow(); });
        if (auto quickWindow = qobject_cast<QQuickWindow *>(window)) {
            m_focusConnection =
                connect(quickWindow, &QQuickWindow::activeFocusItemChanged, this, &Tools::focusedItemChanged);
        }
    }
    // Emitted on every window change, even to no window, because the active focus item of the new
    // window usually differs.
    emit focusedItemChanged();
}
