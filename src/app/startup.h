// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

/// Logs the resource tree below `path`, depth first, one debug line per entry.
void dumpQDir(const QString &path, const QString &indent);

/// Application name, version and organization that scope the stored settings.
void setApplicationIdentity();

/// Texts with a count, written "%n payment(s)", read "1 payment" and "2 payments":
/// the English translation, which holds only the plural forms, installed alone, as
/// the tests run. Once the application object exists.
void installEnglishPlurals();

/// Scene-graph settings that keep the window's textures small; before the first window.
/// Text is drawn from the font rasteriser's glyph cache rather than distance fields,
/// and the texture atlas is sized for the program's icons (the environment's
/// QSG_ATLAS_WIDTH and QSG_ATLAS_HEIGHT win when set).
void setRenderingDefaults();
