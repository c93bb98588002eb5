/*
 * Reports each mouse press bound for a Qt Quick item through mousePressed, then delivers the event
 * unchanged.
 */
#include "loanapplication.h"

#include <QQuickItem>

LoanApplication::LoanApplication(int &argc, char **argv)
    : QGuiApplication(argc, argv)
{
}

bool LoanApplication::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (auto item = qobject_cast<QQuickItem *>(receiver))
            emit mousePressed(item);
    }
    return QGuiApplication::notify(receiver, event);
}
