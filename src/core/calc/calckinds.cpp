// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calckinds.h"

#include "affordabilitycalc.h"
#include "loancalc.h"
#include "mortgagecalc.h"
#include "refinancecalc.h"

namespace {

struct Kind
{
    const char *name;
    // A plain function pointer, so the table below can be constexpr; each row points at the make
    // instantiation for its own class.
    std::unique_ptr<BaseCalc> (*make)();
};

template<typename Calc>
std::unique_ptr<BaseCalc> make()
{
    return std::make_unique<Calc>();
}

constexpr Kind kKinds[] = {
    {MortgageCalc::kKind, &make<MortgageCalc>},
    {LoanCalc::kKind, &make<LoanCalc>},
    {RefinanceCalc::kKind, &make<RefinanceCalc>},
    {AffordabilityCalc::kKind, &make<AffordabilityCalc>},
};

} // namespace

std::unique_ptr<BaseCalc> CalcKinds::create(const QString &kind)
{
    for (const Kind &k : kKinds) {
        if (kind == QLatin1String(k.name))
            return k.make();
    }
    // No row matched the name, so the caller gets an empty pointer and no calculation is built.
    return nullptr;
}
