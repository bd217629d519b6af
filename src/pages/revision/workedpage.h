#pragma once
// A revision page of worked examples: each press of a Continue button uncovers the next step,
// and a '?' beside a working line explains it while the pointer rests on the mark.

#include <QSet>

#include "pages/revision/revisionpage.h"
#include "pages/revision/workedexamples.h"

class WorkedExamplePage : public RevisionPage {
    Q_OBJECT
public:
    WorkedExamplePage(PageDefinition definition, const worked::WorkedPage& examples);

    const worked::WorkedPage& examples() const { return examples_; }
    // The marks the pointer rests on now: each shows its explanation and stands aside.
    bool revealed(const QString& mark) const { return revealed_.contains(mark); }

    void pressContinue(const worked::ContinueButton& button);
    void enterMark(const worked::HintMark& mark);
    void leaveMark(const worked::HintMark& mark);

protected:
    void bindEvents(plb::Bindings& b) override;

private:
    const worked::WorkedPage& examples_;
    QSet<QString> revealed_;
};
