/*
 * Keeps every page definition in one book and opens each page as a single named window built from
 * its definition. Groups are added at start-up, and the first call to book() runs them in order
 * and forbids further groups. showPage builds the window through the definition's maker or through
 * TutorialPage itself, hands it the caller's options and brings it forward. Back and Next close
 * the page and show their target under the same options.
 */
#include "pages/tutorialpage.h"

#include "core/module1.h"
#include "core/runcontext.h"

using namespace plb;

// ---- PageBook --------------------------------------------------------------------------------

PageDefinition& PageBook::page(const QString& name)
{
    auto it = pages_.find(name);
    if (it == pages_.end()) {
        // A missing name gets a fresh definition with the standard frame, so several groups, or
        // several calls within one group, extend the same page.
        it = pages_.emplace(name, PageDefinition()).first;
        it->second.name = name;
    }
    return it->second;
}

PageDefinition& PageDefinition::decimalText(const char* control, const char* before, const char* after)
{
    const QString name = QString::fromLatin1(control);
    // The text is rebuilt at each Open from mod().DecPt. The two C strings are captured as
    // pointers and must outlive the definition.
    return on(name + QStringLiteral("_Open"), [name, before, after](TutorialPage& p) {
        p.text(name).setText(QString::fromUtf8(before) + mod().DecPt + QString::fromUtf8(after));
    });
}

const PageDefinition* PageBook::find(const QString& name) const
{
    auto it = pages_.find(name);
    return it == pages_.end() ? nullptr : &it->second;
}

namespace {
std::vector<PageBook::Group>& groups()
{
    // A function-local static is built on its first call, so groups added from other files' static
    // initialisers find it ready, whatever their order.
    static std::vector<PageBook::Group> list;
    return list;
}
bool bookMade = false;
} // namespace

void PageBook::addGroup(Group group)
{
    if (bookMade)
        qFatal("A group of pages was added after the page book was made");
    groups().push_back(group);
}

const PageBook& PageBook::book()
{
    static const PageBook book = [] {
        if (groups().empty())
            qFatal("No group of pages was added before the page book was made");
        // The flag is set before the groups run, so a group that calls addGroup while the book is
        // being filled also aborts.
        bookMade = true;
        PageBook b;
        for (Group group : groups())
            group(b);
        return b;
    }();
    return book;
}

// ---- Opening pages ---------------------------------------------------------------------------

TutorialPage* openPage(const QString& name)
{
    return qobject_cast<TutorialPage*>(WindowRegistry::existing(name));
}

TutorialPage* showPage(const QString& name, const TutorialOptions& options)
{
    const PageDefinition* d = PageBook::book().find(name);
    if (!d) {
        qWarning("No tutorial page is named %s", qPrintable(name));
        return nullptr;
    }
    Window& w = WindowRegistry::instance(name, [d, &options]() -> Window* {
        // The factory builds the window only when no page of that name is open.
        TutorialPage* page = d->make ? d->make(*d) : new TutorialPage(*d);
        page->setOptions(options);   // before the page's Open events run
        return page;
    });
    // A page that is already open gets the new options too, since the factory did not run for it.
    if (auto* page = qobject_cast<TutorialPage*>(&w))
        page->setOptions(options);
    w.show();
    w.raise();
    w.activateWindow();
    return qobject_cast<TutorialPage*>(&w);
}

// ---- TutorialPage ----------------------------------------------------------------------------

TutorialPage::TutorialPage(PageDefinition definition) : def_(std::move(definition)) {}

WindowDesign TutorialPage::design() const
{
    const PageFrame& f = def_.frame;
    return WindowDesign(f.title, f.size.width(), f.size.height()).colour(f.background).dialog();
}

std::vector<ControlSpec> TutorialPage::controlTable() const
{
    std::vector<ControlSpec> table;
    // The page's content comes first, so the frame buttons are created after it.
    if (def_.content)
        table = def_.content();
    const PageFrame& f = def_.frame;
    const QString sys = QStringLiteral("System");
    auto button = [&](const char* name, const QRect& box, const char* caption) {
        ControlSpec s = pushButton(QString::fromLatin1(name), box.left(), box.top(), box.width(), box.height(),
                                   QString::fromLatin1(caption)).fontOf(sys, 12);
        return s;
    };
    if (f.back.isValid())
        table.push_back(button("BackButton", f.back, "Back").hidden());
    table.push_back(button("CButton", f.close, "Close"));
    if (f.closeIsCancel)
        table.back().cancelButton();
    if (f.next.isValid())
        table.push_back(button("NextButton", f.next, "Next").hidden());
    return table;
}

void TutorialPage::bindEvents(Bindings& b)
{
    // A page without Back or Next has no handler for it.
    if (!def_.frame.back.isValid())
        b.unbind(QStringLiteral("BackButton_Action"));
    if (!def_.frame.next.isValid())
        b.unbind(QStringLiteral("NextButton_Action"));
    for (const auto& [event, handler] : def_.handlers)
        b.bind(event, PlainHandler([this, h = handler] { h(*this); }));
}

void TutorialPage::controlsBuilt(const BuiltControls& c)
{
    // A page may lack Back or Next; its handle then stays empty and does nothing.
    auto take = [&c](PushButton& handle, const char* name) {
        if (c.find(QString::fromLatin1(name)))
            handle = c.get<PushButton>(QString::fromLatin1(name));
    };
    take(BackButton, "BackButton");
    CButton = c.get<PushButton>(QStringLiteral("CButton"));
    take(NextButton, "NextButton");
}

void TutorialPage::Event_Open()
{
    const PageNavigation nav = pageNavigation(name(), options_);
    // When navigation makes Close the default, the method returns here, so Back and Next keep the
    // hidden state they were built with.
    if (nav.closeIsDefault) {
        CButton.setDefault(true);
        return;
    }
    BackButton.setVisible(nav.showBack);
    NextButton.setVisible(nav.showNext);
}

void TutorialPage::CButton_Action()
{
    closeWindow();
}

void TutorialPage::BackButton_Action()
{
    turnTo(pageNavigation(name(), options_).back);
}

void TutorialPage::NextButton_Action()
{
    turnTo(pageNavigation(name(), options_).next);
}

void TutorialPage::turnTo(const QString& target)
{
    const TutorialOptions options = options_;   // this page is gone once closed
    closeWindow();
    // An empty target only closes the page.
    if (!target.isEmpty())
        showPage(target, options);
}
