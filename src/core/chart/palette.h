// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QObject>

/// The colours of the payoff chart and of the schedule's column bars, in one place for
/// the chart's layers, the schedule table on screen (as the QML singleton `Palette`)
/// and the printed report.
class Palette : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor tableDate READ tableDate CONSTANT)
    Q_PROPERTY(QColor tablePrincipal READ tablePrincipal CONSTANT)
    Q_PROPERTY(QColor tableInterest READ tableInterest CONSTANT)
    Q_PROPERTY(QColor tableTaxes READ tableTaxes CONSTANT)
    Q_PROPERTY(QColor tableBalance READ tableBalance CONSTANT)

public:
    using QObject::QObject;

    // The chart: bars of principal, interest and taxes, the curve of the balance.
    static QColor chartPrincipal() { return QColor(0x9C, 0xDE, 0x55); }
    static QColor chartInterest() { return QColor(0xFF, 0xCE, 0x25); }
    static QColor chartTaxes() { return QColor(0xA0, 0x9A, 0xFF); }
    static QColor chartBalance() { return QColor(0xFF, 0x71, 0x71); }

    // The bars under the schedule's column headings, lighter than the chart's.
    static QColor tableDate() { return QColor(0xAC, 0xAC, 0xAC); }
    static QColor tablePrincipal() { return QColor(0xAF, 0xE2, 0x62); }
    static QColor tableInterest() { return QColor(0xFC, 0xD8, 0x59); }
    static QColor tableTaxes() { return QColor(0xA2, 0xAD, 0xF9); }
    static QColor tableBalance() { return QColor(0xF0, 0x80, 0x78); }
};
