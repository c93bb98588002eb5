#pragma once

/// Registers the native types of the QML module Ondrix 1.0, in the module's order.
/// Used by the program and by every test that loads documents.
void registerOndrixTypes();

/// Lets QML animations of `var` properties blend chart value lists.
void registerValueListInterpolator();
