#pragma once
// The tutorial and revision pages: each page is a definition (its name, its frame, its controls
// as data and the handlers it adds) shown by one window class, TutorialPage, or by a small
// subclass where a page has behaviour of its own. Every page is its own single window, found by
// its name. Back and Next follow pageNavigation().

#include <QColor>
#include <QRect>
#include <functional>
#include <map>
#include <vector>

#include "core/palette.h"
#include "platform/window.h"
#include "pages/navigation.h"

class TutorialPage;

// The window around a page's content and its row of buttons.
struct PageFrame {
    QString title = QStringLiteral("Pellumbrastine");
    QSize size{520, 430};
    QColor background = palette::PageBackground;
    // Where each button stands; an empty box for Back or Next: the page has no such button. Back
    // and Next are hidden when built and shown by the opening rule; Close is the cancel button.
    QRect back{327, 406, 52, 18};
    QRect close{386, 406, 52, 18};
    QRect next{445, 406, 52, 18};
    bool closeIsCancel = true;     // Escape presses Close
};

struct PageDefinition {
    using Content = std::function<std::vector<plb::ControlSpec>()>;
    using PageHandler = std::function<void(TutorialPage&)>;
    using Maker = std::function<TutorialPage*(const PageDefinition&)>;

    QString name;
    PageFrame frame;
    Content content;                                  // the controls, in creation order
    std::vector<std::pair<QString, PageHandler>> handlers; // extra handlers by event name
    Maker make;                                       // a subclass; empty: TutorialPage

    // Chained setters, for the page files.
    PageDefinition& title(const QString& t) { frame.title = t; return *this; }
    PageDefinition& background(const QColor& c) { frame.background = c; return *this; }
    PageDefinition& height(int h) { frame.size.setHeight(h); return *this; }
    PageDefinition& size(int w, int h) { frame.size = QSize(w, h); return *this; }
    PageDefinition& backAt(int l, int t, int w = 52, int h = 18) { frame.back = QRect(l, t, w, h); return *this; }
    PageDefinition& closeAt(int l, int t, int w = 52, int h = 18) { frame.close = QRect(l, t, w, h); return *this; }
    PageDefinition& nextAt(int l, int t, int w = 52, int h = 18) { frame.next = QRect(l, t, w, h); return *this; }
    // Moves the three buttons together, keeping their spacing.
    PageDefinition& buttonsAt(int backLeft, int top)
    {
        frame.back.moveTo(backLeft, top);
        frame.close.moveTo(backLeft + 59, top);
        frame.next.moveTo(backLeft + 118, top);
        return *this;
    }
    PageDefinition& withoutBack() { frame.back = QRect(); return *this; }
    PageDefinition& withoutNext() { frame.next = QRect(); return *this; }
    PageDefinition& controls(Content c) { content = std::move(c); return *this; }
    // A handler of one of the page's events, such as "StaticText21_Open".
    PageDefinition& on(const QString& event, PageHandler h) { handlers.emplace_back(event, std::move(h)); return *this; }
    // The static text `control` is written as it opens: `before`, this system's decimal
    // separator, then `after` (a decimal answer, or how to key one in).
    PageDefinition& decimalText(const char* control, const char* before, const char* after);
    // The page is shown by a subclass of TutorialPage: T(const PageDefinition&).
    template <class T> PageDefinition& shownBy()
    {
        make = [](const PageDefinition& d) -> TutorialPage* { return new T(d); };
        return *this;
    }
};

// All page definitions, each under its name. The groups of pages fill it once, at first use.
class PageBook {
public:
    // A group of pages: gives each of its pages its frame, then fills in their definitions.
    using Group = void (*)(PageBook&);
    // Adds a group to the book of the program. Every group is added at start-up, in the order of
    // the chain, before the book is first used.
    static void addGroup(Group group);

    // The definition of that name, made (with the standard frame) on first use.
    PageDefinition& page(const QString& name);
    const PageDefinition* find(const QString& name) const;
    const std::map<QString, PageDefinition>& pages() const { return pages_; }

    // The book of the program.
    static const PageBook& book();

private:
    std::map<QString, PageDefinition> pages_;
};

// Shows the named page through its single instance, building it when it is not open, and brings
// it to the front. The page opens, and leads on by Back and Next, under the options its caller
// gives. Null for a name that is no page.
TutorialPage* showPage(const QString& name, const TutorialOptions& options);
// The open page of that name, or null.
TutorialPage* openPage(const QString& name);

class TutorialPage : public plb::Window {
    Q_OBJECT
public:
    explicit TutorialPage(PageDefinition definition);

    const PageDefinition& definition() const { return def_; }
    // The options the page was shown under; Back and Next hand them on to the next page.
    void setOptions(const TutorialOptions& options) { options_ = options; }

    plb::PushButton BackButton;
    plb::PushButton CButton;
    plb::PushButton NextButton;

    // A control of the page by name, for open handlers and tests.
    template <class H> H control(const QString& name) const { return controls().get<H>(name); }
    plb::StaticText text(const QString& name) const { return control<plb::StaticText>(name); }

public slots:
    void Event_Open();
    void CButton_Action();
    void BackButton_Action();
    void NextButton_Action();

protected:
    plb::WindowDesign design() const override;
    std::vector<plb::ControlSpec> controlTable() const override;
    // Binds the page's handlers from its definition; a subclass binds its own made at run time
    // after calling this.
    void bindEvents(plb::Bindings& b) override;
    // A subclass takes its own handles after calling this.
    void controlsBuilt(const plb::BuiltControls& c) override;

private:
    // Closes this page, then shows the target page, if any, under the same options.
    void turnTo(const QString& target);

    PageDefinition def_;
    TutorialOptions options_;
};
