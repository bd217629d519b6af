/*
 * Builds a RunContext from test doubles and keeps a raw pointer to each double, so tests can drive
 * and inspect them. reset returns windows, module state and every double to the state the
 * constructor left, so each test starts alike.
 */
#include "testcontext.h"

#include "platform/window.h"
#include "windows/pagelist.h"

namespace plbtest {

TestContext::TestContext()
{
    Services s;
    auto r = std::make_unique<SeededRandom>(12345);
    // The pointer is taken before the move, because r is empty afterwards; the same order holds
    // for each double below.
    random = r.get();
    s.random = std::move(r);
    auto c = std::make_unique<FakeClock>();
    clock = c.get();
    s.clock = std::move(c);
    auto b = std::make_unique<CountingBeeper>();
    beeper = b.get();
    s.beeper = std::move(b);
    auto u = std::make_unique<RecordingUrlOpener>();
    urls = u.get();
    s.urls = std::move(u);
    auto f = std::make_unique<FixedFontList>();
    fonts = f.get();
    s.fonts = std::move(f);
    auto m = std::make_unique<FixedTextMeasurer>();
    measurer = m.get();
    s.measurer = std::move(m);
    auto p = std::make_unique<FixedPictureFolder>();
    p->folder = QStringLiteral(PLB_SOURCE_RESOURCES);
    pictures = p.get();
    s.pictures = std::move(p);
    auto pr = std::make_unique<FakePrinting>();
    printing = pr.get();
    s.printing = std::move(pr);
    context = new RunContext(std::move(s));
    registerPageGroups();
}

TestContext::~TestContext()
{
    // Windows are destroyed before the context they may use is deleted.
    plb::WindowRegistry::destroyAll();
    delete context;
}

void TestContext::reset()
{
    plb::WindowRegistry::destroyAll();
    context->resetState();
    // Re-seeded with the constructor's seed, so random questions repeat from test to test.
    random->seed(12345);
    *clock = FakeClock();
    beeper->count = 0;
    urls->opened.clear();
    printing->setupsSeen.clear();
    printing->pages.calls.clear();
    // Page size restored to the same values on every reset.
    printing->pages.pageW = 612;
    printing->pages.pageH = 792;
    printing->printDialogs = 0;
    printing->setupAnswer.clear();
    printing->printConfirmed = true;
}

} // namespace plbtest
