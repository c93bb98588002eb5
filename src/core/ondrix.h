// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

/// Registers the native types of the QML module Ondrix 1.0, in the module's order.
/// Used by the program and by every test that loads documents.
void registerOndrixTypes();

/// Lets QML animations of `var` properties blend chart value lists.
void registerValueListInterpolator();
