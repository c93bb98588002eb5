// SPDX-FileCopyrightText: 2026 Velmora LLC
// SPDX-License-Identifier: GPL-3.0-or-later

.pragma library

// Gives a calculation the adjustable rate of a rates offer (RatesModel.armTerms): the
// fixed years, the caps, the fully indexed rate and the floor the service sends, so
// that its schedule is the one the offer's cost was worked out on. A term the offer
// does not give leaves the rate where it is: no cap, and the index at `startRate`.
// Without terms (a fixed-rate offer) the rate is fixed.
function apply(calc, terms, startRate) {
    terms = terms || {};
    // First, so that no later input is judged against an earlier offer's years.
    calc.armFixedYears = 0;
    calc.armAdjustMonths = terms.adjustMonths > 0 ? terms.adjustMonths : 12;
    calc.armFullyIndexedRate = terms.fullyIndexedRate !== undefined ? terms.fullyIndexedRate : startRate;
    calc.armFirstCap = terms.firstCap || 0;
    calc.armPeriodicCap = terms.periodicCap || 0;
    calc.armLifeCap = terms.lifeCap || 0;
    calc.armFloorRate = terms.floorRate || 0;
    calc.armWorstCase = false;
    calc.armFixedYears = terms.fixedYears > 0 ? terms.fixedYears : 0;
}
