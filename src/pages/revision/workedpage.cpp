/*
 * Runs a worked-example revision page. It binds each Continue button's Action and each hint mark's
 * MouseEnter and MouseExit, applies pressEffect's outcome to the controls, and puts a mark's
 * explanation in the status line while the mark is hovered. revealed_ records which marks are
 * hovered now; no other progress is stored.
 */
#include "pages/revision/workedpage.h"

#include "core/palette.h"

using namespace worked;

namespace {
QString qs(std::string_view s) { return worked::text(s); }
} // namespace

WorkedExamplePage::WorkedExamplePage(PageDefinition definition, const WorkedPage& examples)
    : RevisionPage(std::move(definition)), examples_(examples)
{
}

void WorkedExamplePage::bindEvents(plb::Bindings& b)
{
    RevisionPage::bindEvents(b);
    // The lambdas keep references into the tables of examples_, so those tables must outlive the
    // page; the tables behind workedPage() are static.
    for (const ContinueButton& button : examples_.buttons)
        b.bind(qs(button.name) + QStringLiteral("_Action"),
               plb::Handler(plb::PlainHandler([this, &button] { pressContinue(button); })));
    for (const HintMark& mark : examples_.hints) {
        b.bind(qs(mark.name) + QStringLiteral("_MouseEnter"),
               plb::Handler(plb::PlainHandler([this, &mark] { enterMark(mark); })));
        b.bind(qs(mark.name) + QStringLiteral("_MouseExit"),
               plb::Handler(plb::PlainHandler([this, &mark] { leaveMark(mark); })));
    }
}

// The step due is read from what the page shows; a mark the pointer rests on still counts as
// shown, since it only stands aside.
void WorkedExamplePage::pressContinue(const ContinueButton& button)
{
    // Visibility is read from the live controls, so each press sees the effects of the presses
    // before it.
    const auto effect = pressEffect(examples_, button, [this](const QString& name) {
        return controls().get<plb::Control>(name).visible();
    });
    if (!effect)
        return;
    if (effect->hidesButton)
        controls().get<plb::PushButton>(qs(button.name)).setVisible(false);
    for (const QString& name : effect->shows)
        controls().get<plb::Control>(name).setVisible(true);
    if (effect->status)
        statusLine().setText(*effect->status);
}

void WorkedExamplePage::enterMark(const HintMark& mark)
{
    const QString name = qs(mark.name);
    // revealed_ is a QSet, so a repeated enter still leaves one entry.
    revealed_.insert(name);
    statusLine().setText(qs(mark.explanation));
    for (std::string_view label : mark.labels)
        if (!label.empty())
            this->text(qs(label)).setTextColour(palette::WorkedLabelHovered);
    for (std::string_view box : mark.box)
        if (!box.empty())
            this->text(qs(box)).setVisible(true);
    // The mark stands aside but stays under the pointer, so that it hears the pointer leave
    // and never flickers while the pointer moves on it.
    if (plb::TextLabel* l = this->text(name).label())
        l->setPainted(false);
}

void WorkedExamplePage::leaveMark(const HintMark& mark)
{
    const QString name = qs(mark.name);
    revealed_.remove(name);
    // On leaving, the status line shows the completion text if the page is complete, and otherwise
    // the Continue prompt.
    const bool complete = this->text(qs(examples_.completionTest)).visible();
    statusLine().setText(complete ? CompletionText : ContinuePrompt);
    for (std::string_view label : mark.labels)
        if (!label.empty())
            this->text(qs(label)).setTextColour(palette::WorkedLabelLeft);
    for (std::string_view box : mark.box)
        if (!box.empty())
            this->text(qs(box)).setVisible(false);
    if (plb::TextLabel* l = this->text(name).label())
        l->setPainted(true);
}
