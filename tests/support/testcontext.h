#pragma once
// A run context made of test doubles, with typed access to each double.

#include "core/runcontext.h"
#include "doubles.h"

namespace plbtest {

class TestContext {
public:
    TestContext();
    ~TestContext();

    // Fresh state for the next test: every window destroyed, Module1 empty, doubles cleared.
    void reset();

    RunContext* context = nullptr;
    SeededRandom* random = nullptr;
    FakeClock* clock = nullptr;
    CountingBeeper* beeper = nullptr;
    RecordingUrlOpener* urls = nullptr;
    FixedFontList* fonts = nullptr;
    FixedTextMeasurer* measurer = nullptr;
    FixedPictureFolder* pictures = nullptr;
    FakePrinting* printing = nullptr;

    Module1& m1() { return context->m1; }
};

} // namespace plbtest
