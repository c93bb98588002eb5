// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGuiApplication>

class QQuickItem;

/// The application object; reports every mouse press delivered to a Qt Quick item.
class LoanApplication : public QGuiApplication
{
    Q_OBJECT

public:
    LoanApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

signals:
    /// Emitted before the item handles the press; the press is never consumed here.
    void mousePressed(QQuickItem *item);
};
