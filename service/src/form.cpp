// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form.h"

#include "jsonwriter.h"

#include <algorithm>

namespace {

// Returns the value of a hex digit in either case, or -1 for any other character, which decode
// treats as malformed.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// C0, DEL and C1 (U+0080 to U+009F, in UTF-8 C2 80 to C2 9F).
bool hasControlCharacter(std::string_view s)
{
    for (std::size_t k = 0; k < s.size(); ++k) {
        const auto c = static_cast<unsigned char>(s[k]);
        if (c < 0x20 || c == 0x7f)
            return true;
        // parse checks validity before this test, so a byte after C2 that is at most 9F must be a
        // continuation byte from 80 to 9F, which is a C1 control.
        if (c == 0xc2 && k + 1 < s.size() && static_cast<unsigned char>(s[k + 1]) <= 0x9f)
            return true;
    }
    return false;
}

} // namespace

Form Form::parse(std::string_view body)
{
    return parse(body, FormLimits());
}

Form Form::parse(std::string_view body, const FormLimits &limits)
{
    Form form;
    // One allocation for the fields rather than one per doubling.
    const std::size_t pairs = static_cast<std::size_t>(std::count(body.begin(), body.end(), '&')) + 1;
    // Capped at one past maxFields, so a body of many '&' cannot reserve more than the limit lets
    // in.
    form.m_fields.reserve(std::min(pairs, limits.maxFields + 1));
    std::size_t pos = 0;
    // The test is pos <= size so the text after the last '&' is read: for "a=1", end becomes 3 and
    // pos becomes 4, which ends the loop; an empty body gives no fields.
    while (pos <= body.size()) {
        std::size_t end = body.find('&', pos);
        if (end == std::string_view::npos)
            end = body.size();
        const std::string_view pair = body.substr(pos, end - pos);
        pos = end + 1;
        if (pair.empty())
            continue; // "a=1&&b=2" and a trailing '&' carry no field

        // A pair without '=' is a name with an empty value, so "flag" gives flag = "".
        const std::size_t eq = pair.find('=');
        const std::string_view rawName = pair.substr(0, eq);
        const std::string_view rawValue =
            eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1);

        std::string name;
        std::string value;
        if (!decode(rawName, name) || !decode(rawValue, value)) {
            form.m_error = "malformed percent-encoding";
            break;
        }
        if (name.empty()) {
            form.m_error = "a field has no name";
            break;
        }
        if (name.size() > limits.maxNameBytes) {
            form.m_error = "a field name is too long";
            break;
        }
        if (!isValidUtf8(name) || !isValidUtf8(value)) {
            form.m_error = "text is not valid UTF-8";
            break;
        }
        if (hasControlCharacter(name) || hasControlCharacter(value)) {
            form.m_error = "text contains control characters";
            break;
        }
        if (value.size() > limits.maxValueBytes) {
            form.m_error = "field '" + name + "' is too long";
            break;
        }
        // The first failing check ends the parse, and its message becomes the form's only error;
        // this duplicate test is a linear scan bounded by maxFields.
        if (form.value(name)) {
            form.m_error = "field '" + name + "' appears more than once";
            break;
        }
        // Checked after every other test, so a faulty 65th field reports its own fault, and only a
        // valid one reports "too many fields".
        if (form.m_fields.size() == limits.maxFields) {
            form.m_error = "too many fields";
            break;
        }
        form.m_fields.emplace_back(std::move(name), std::move(value));
    }
    // Any error leaves the form empty, so a caller never sees a partly parsed form.
    if (!form.m_error.empty())
        form.m_fields.clear();
    return form;
}

const std::string *Form::value(std::string_view name) const
{
    for (const auto &field : m_fields) {
        if (field.first == name)
            return &field.second;
    }
    return nullptr;
}

bool Form::decode(std::string_view in, std::string &out)
{
    out.clear();
    out.reserve(in.size());
    std::size_t i = 0;
    while (i < in.size()) {
        // The text up to the next escape in one go.
        const std::size_t escape = std::min(in.find('%', i), in.size());
        // '+' has no case of its own, so it is copied through here unchanged.
        out.append(in.data() + i, escape - i);
        i = escape;
        if (i == in.size())
            break;
        // An escape needs two characters after '%': a trailing "%" or "%4" fails because i + 2 is
        // not a valid index.
        if (i + 2 >= in.size())
            return false;
        const int hi = hexValue(in[i + 1]);
        const int lo = hexValue(in[i + 2]);
        if (hi < 0 || lo < 0)
            return false;
        // Any byte value can result, including NUL or an invalid UTF-8 byte; parse rejects these
        // after decoding.
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 3;
    }
    return true;
}

bool Form::isValidUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        if (static_cast<unsigned char>(s[i]) < 0x80) {
            ++i; // ASCII, nearly every byte of a form
            continue;
        }
        const std::size_t length = JsonWriter::utf8SequenceLength(s, i);
        // A zero length means the sequence at i is malformed; any other length is skipped whole.
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}
