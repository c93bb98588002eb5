// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class Form;

// Checks a Measurement Protocol version 1 hit: v=1, tid, cid and t are required, every other
// field must be one this service knows, within its length and of its form.
class HitValidator
{
public:
    // Empty when the hit is valid, else what is wrong with it.
    static std::string validate(const Form &hit);

    // The hit types accepted in t.
    static bool isKnownHitType(const std::string &t);
};
