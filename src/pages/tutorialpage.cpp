#include "pages/tutorialpage.h"

#include "core/module1.h"
#include "core/runcontext.h"
#include "windows/practice/window1.h"
#include "pages/pagegroups.h"

using namespace plb;

// ---- PageBook --------------------------------------------------------------------------------

PageDefinition& PageBook::page(const QString& name)
{
    auto it = pages_.find(name);
    if (it == pages_.end()) {
        it = pages_.emplace(name, PageDefinition()).first;
        it->second.name = name;
    }
    return it->second;
}

const PageDefinition* PageBook::find(const QString& name) const
{
    auto it = pages_.find(name);
    return it == pages_.end() ? nullptr : &it->second;
}

const PageBook& PageBook::book()
{
    static const PageBook book = [] {
        PageBook b;
        // Every page starts with the standard frame of its tutorial.
        for (const QString& name : equationPageNames())
            b.page(name);
        for (const QString& name : inequalityPageNames())
            b.page(name).title(QStringLiteral("Inequalities"));
        for (const QString& name : revisionPageNames()) {
            PageDefinition& d = b.page(name);
            d.size(680, 510).background(QColor(0xA3, 0xF4, 0xFF));
            d.frame.buttonsVisible = true;
            d.frame.closeIsCancel = false;
            d.backAt(495, 480).closeAt(554, 480).nextAt(613, 480);
        }
        b.page(QStringLiteral("Revision")).withoutBack();
        b.page(QStringLiteral("Revision101")).withoutBack();
        b.page(QStringLiteral("HelpWindow16")).withoutNext();
        b.page(QStringLiteral("iHelpWin16")).withoutNext();

        equationPages01to05(b);
        equationPages06to07(b);
        equationPages08to11(b);
        equationPages12to16(b);
        inequalityPages01to07(b);
        inequalityPages08to16(b);
        revisionPages(b);
        return b;
    }();
    return book;
}

// ---- Opening pages ---------------------------------------------------------------------------

TutorialOptions currentTutorialOptions()
{
    TutorialOptions o;
    o.N = mod().N;
    if (Window1* w = existing<Window1>()) {
        o.easy = w->RadioButton0.value();
        o.average = w->RadioButton1.value();
        o.withoutFractions = w->PopupMenu1.listIndex() == 1;
        o.type2 = w->CheckBox2.value();
        o.type3 = w->CheckBox3.value();
        o.type4 = w->CheckBox4.value();
        o.type5 = w->CheckBox5.value();
        o.inequalities = w->PopupMenu2.listIndex() == 1;
    }
    return o;
}

TutorialPage* openPage(const QString& name)
{
    return qobject_cast<TutorialPage*>(WindowRegistry::existing(name));
}

TutorialPage* showPage(const QString& name)
{
    const PageDefinition* d = PageBook::book().find(name);
    if (!d) {
        qWarning("No tutorial page is named %s", qPrintable(name));
        return nullptr;
    }
    Window& w = WindowRegistry::instance(name, [d]() -> Window* {
        return d->make ? d->make(*d) : new TutorialPage(*d);
    });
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
    if (def_.content)
        table = def_.content();
    const PageFrame& f = def_.frame;
    const QString sys = QStringLiteral("System");
    auto button = [&](const char* name, const QRect& box, const char* caption) {
        ControlSpec s = pushButton(QString::fromLatin1(name), box.left(), box.top(), box.width(), box.height(),
                                   QString::fromLatin1(caption)).fontOf(sys, 12);
        return s;
    };
    if (f.back.isValid()) {
        table.push_back(button("BackButton", f.back, "Back"));
        table.back().visible = f.buttonsVisible;
    }
    if (f.close.isValid())
        table.push_back(button("CButton", f.close, "Close"));
    if (f.close.isValid() && f.closeIsCancel)
        table.back().cancelButton();
    if (f.next.isValid()) {
        table.push_back(button("NextButton", f.next, "Next"));
        table.back().visible = f.buttonsVisible;
    }
    return table;
}

void TutorialPage::bindEvents(Bindings& b)
{
    PLB_BIND(b, Event_Open);
    if (def_.frame.close.isValid())
        PLB_BIND(b, CButton_Action);
    if (def_.frame.back.isValid())
        PLB_BIND(b, BackButton_Action);
    if (def_.frame.next.isValid())
        PLB_BIND(b, NextButton_Action);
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
    take(CButton, "CButton");
    take(NextButton, "NextButton");
}

void TutorialPage::Event_Open()
{
    const PageNavigation nav = pageNavigation(name(), currentTutorialOptions());
    if (nav.closeIsDefault) {
        CButton.setDefault(true);
        return;
    }
    if (!def_.frame.buttonsVisible) {
        BackButton.setVisible(nav.showBack);
        NextButton.setVisible(nav.showNext);
    }
}

void TutorialPage::CButton_Action()
{
    closeWindow();
}

void TutorialPage::closeAndShow(const QString& target)
{
    closeWindow();
    if (!target.isEmpty())
        showPage(target);
}

// The target is chosen after the page has closed, from the options of that moment.
void TutorialPage::BackButton_Action()
{
    const QString page = name();
    closeWindow();
    const QString target = pageNavigation(page, currentTutorialOptions()).back;
    if (!target.isEmpty())
        showPage(target);
}

void TutorialPage::NextButton_Action()
{
    const QString page = name();
    closeWindow();
    const QString target = pageNavigation(page, currentTutorialOptions()).next;
    if (!target.isEmpty())
        showPage(target);
}
