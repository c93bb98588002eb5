// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <utility>

/// Stores `value` in `member` and emits `changed` on `object` when the two differ, the usual
/// body of a property setter; true when it changed.
template<typename Object, typename T, typename Value>
bool updateProperty(Object *object, T &member, Value &&value, void (Object::*changed)())
{
    if (member == value)
        return false;
    member = std::forward<Value>(value);
    emit(object->*changed)();
    return true;
}
