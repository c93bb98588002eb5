// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "loanapplication.h"

#include "services/tools.h"

#include <QQuickItem>

LoanApplication::LoanApplication(int &argc, char **argv)
    : QGuiApplication(argc, argv)
{
    // Presses reach whichever Tools the QML engine (or a test) has made by then.
    connect(this, &LoanApplication::mousePressed, this, [](QQuickItem *item) {
        if (Tools *tools = Tools::current())
            emit tools->mousePressed(item);
    });
}

bool LoanApplication::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (auto item = qobject_cast<QQuickItem *>(receiver))
            emit mousePressed(item);
    }
    return QGuiApplication::notify(receiver, event);
}
