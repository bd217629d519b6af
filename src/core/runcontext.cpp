/*
 * Builds the live service set and keeps at most one RunContext alive through a file-level pointer.
 * The constructor registers the new context and stops the program through qFatal if one already
 * exists, the destructor clears the pointer, and current() aborts the same way when there is none.
 * m1's options point at the context's own defaults unless setOptions is given a non-null panel.
 */
#include "core/runcontext.h"

#include <QtGlobal>

#include "platform/qtservices.h"

namespace {
RunContext* currentContext = nullptr;
}

Services Services::live()
{
    Services s;
    s.random = std::make_unique<plb::QtRandom>();
    s.clock = std::make_unique<plb::QtClock>();
    s.beeper = std::make_unique<plb::QtBeeper>();
    s.urls = std::make_unique<plb::QtUrlOpener>();
    s.fonts = std::make_unique<plb::QtFontList>();
    s.measurer = std::make_unique<plb::QtTextMeasurer>();
    s.pictures = std::make_unique<plb::ResourceFolder>();
    s.printing = std::make_unique<plb::QtPrinting>();
    return s;
}

RunContext::RunContext(Services s) : services(std::move(s))
{
    if (currentContext)
        qFatal("Only one run context may exist at a time");
    currentContext = this;
    m1.random = services.random.get();
    m1.measurer = services.measurer.get();
    m1.options = &defaultOptions_;
}

RunContext::~RunContext()
{
    currentContext = nullptr;
}

RunContext& RunContext::current()
{
    if (!currentContext)
        qFatal("No run context");
    return *currentContext;
}

void RunContext::setOptions(PracticeOptions* options)
{
    m1.options = options ? options : &defaultOptions_;
}

void RunContext::resetState()
{
    m1.reset();
    // The defaults are renewed before m1 is pointed back at them, so it never reads a window's
    // options after a reset.
    defaultOptions_ = PlainPracticeOptions();
    m1.options = &defaultOptions_;
}
