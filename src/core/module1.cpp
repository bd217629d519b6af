/*
 * Clears a record's fraction text, and sets the session state back to a fresh start while keeping
 * its attached services.
 */
#include "core/module1.h"

void SumRecord::clearFractions()
{
    Af1.clear(); Af2.clear(); Bf1.clear(); Bf2.clear(); Cf1.clear(); Cf2.clear();
}

void Module1::reset()
{
    plb::Random* keptRandom = random;
    PracticeOptions* keptOptions = options;
    plb::TextMeasurer* keptMeasurer = measurer;
    *this = Module1();
    random = keptRandom;
    options = keptOptions;
    measurer = keptMeasurer;
}
