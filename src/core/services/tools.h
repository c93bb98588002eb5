// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMetaObject>
#include <QObject>
#include <QQuickItem>
#include <QStringList>
#include <QVariantList>

class QWindow;

/// Services the documents cannot do well themselves: money texts per currency locale,
/// the offered currencies, version comparison, the rates request's fixed parameters
/// and keyboard focus tracking. The QML singleton `Tools` of Ondrix 1.0.
class Tools : public QObject
{
    Q_OBJECT
    /// The active focus item of the window that has the application's focus; null when none.
    Q_PROPERTY(QQuickItem *focusedItem READ focusedItem NOTIFY focusedItemChanged)

public:
    explicit Tools(QObject *parent = nullptr);
    ~Tools() override;

    /// The most recently constructed instance, for native code without an engine.
    static Tools *current();

    QQuickItem *focusedItem() const;

    /// Makes `locale` the application's default locale.
    Q_INVOKABLE void changeLocale(const QString &locale);
    /// `val` as a money text of the locale `localeName`; `fractional` false cuts the fraction off.
    Q_INVOKABLE QString toLocaleCurrencyString(const QString &localeName, double val,
                                               bool fractional = true) const;
    /// One map {"locale", "symbol"} per offered currency, in the settings' order.
    Q_INVOKABLE QVariantList getCurrencySymbols() const;
    /// The same money text for native code that has no Tools at hand.
    static QString currencyText(const QString &localeName, double val, bool fractional = true);
    /// Name/value pairs every rates request carries.
    Q_INVOKABLE QStringList getRatesParams() const;
    /// True when dotted version `a` is greater than `b`.
    Q_INVOKABLE bool isVersionAGreaterB(const QString &a, const QString &b) const;
    /// True when `item` is part of a window's scene; an item still being built a little
    /// at a time may have no parent yet, and then nobody sees it.
    Q_INVOKABLE bool isInWindow(QQuickItem *item) const { return item && item->window(); }
    /// Gives `item` the active focus, through every focus scope around it.
    Q_INVOKABLE void setFocus(QQuickItem *item);
    /// True when the latest focus change came from the user (Tab, Backtab, a click or a
    /// shortcut), false when focus was only given back, for example after a popup closed.
    Q_INVOKABLE bool focusGivenByUser() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void focusedItemChanged();
    /// Every mouse press delivered to a Qt Quick item, before the item handles it.
    void mousePressed(QQuickItem *item);

private:
    void trackWindow(QWindow *window);
    void untrackWindow();

    QWindow *m_window = nullptr;
    Qt::FocusReason m_focusReason = Qt::OtherFocusReason;
    QMetaObject::Connection m_destroyedConnection;
    QMetaObject::Connection m_focusConnection;
};
