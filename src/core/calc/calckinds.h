// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

class BaseCalc;

/// Every kind of calculation this build knows, by the name a favorite stores it under.
/// A new kind is one line of the table in calckinds.cpp.
namespace CalcKinds {

/// A new calculation of `kind` with its default inputs; null for a kind not known here
/// (a favorite saved by another build).
std::unique_ptr<BaseCalc> create(const QString &kind);

} // namespace CalcKinds
