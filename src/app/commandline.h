// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

/// The program's command line: `--help` and `--version`; anything else is refused with the usage.
namespace CommandLine {

/// Answers `--help` and `--version` before the window system is touched, so both work on a
/// terminal without a display. Returns the exit code, or -1 when the program should start.
int answerTextOptions(int argc, char **argv);

/// Refuses what is left once the application object has taken Qt's own options: prints the
/// problem and the usage and returns the exit code, or -1 when the command line is fine.
int refuseUnknown(const QCoreApplication &app);

} // namespace CommandLine
