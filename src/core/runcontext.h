#pragma once
// The run context: the session state and every service, made once at start-up. The program
// makes it with this machine's services, the tests with their doubles.

#include <memory>

#include "core/module1.h"
#include "core/practiceoptions.h"
#include "platform/services.h"

struct Services {
    std::unique_ptr<plb::Random> random;
    std::unique_ptr<plb::Clock> clock;
    std::unique_ptr<plb::Beeper> beeper;
    std::unique_ptr<plb::UrlOpener> urls;
    std::unique_ptr<plb::FontList> fonts;
    std::unique_ptr<plb::TextMeasurer> measurer;
    std::unique_ptr<plb::PictureFolder> pictures;
    std::unique_ptr<plb::Printing> printing;

    // The services of this machine.
    static Services live();
};

class RunContext {
public:
    explicit RunContext(Services services);
    ~RunContext();
    RunContext(const RunContext&) = delete;
    RunContext& operator=(const RunContext&) = delete;

    // The context the program runs in; there is exactly one at a time.
    static RunContext& current();

    Module1 m1;
    Services services;

    plb::Random& random() { return *services.random; }
    plb::Clock& clock() { return *services.clock; }
    plb::Beeper& beeper() { return *services.beeper; }
    plb::UrlOpener& urls() { return *services.urls; }
    plb::FontList& fonts() { return *services.fonts; }
    plb::PictureFolder& pictures() { return *services.pictures; }
    plb::Printing& printing() { return *services.printing; }

    // The options the generators read: the practice window's controls once it exists.
    void setOptions(PracticeOptions* options);
    PracticeOptions& options() { return *m1.options; }

    // Back to the state of a fresh start: Module1 empty, the options those of a new window.
    void resetState();

private:
    PlainPracticeOptions defaultOptions_;
};

inline RunContext& ctx() { return RunContext::current(); }
inline Module1& mod() { return RunContext::current().m1; }
