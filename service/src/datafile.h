// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

/// The whole content of a data file; throws std::runtime_error naming the file
/// when it cannot be read.
std::string readDataFile(const std::string &path);
