#pragma once
// The frame shared by the five revision pages: a 680 by 510 page with a heading band, a status
// line in its own band and the buttons Back (but on the first page of a chain), Close and Next
// at the foot. None of its buttons answers Escape or Return. Back and Next close the page
// first, then show their neighbour, which is built afresh: every visit starts anew.
//
// RevisionPage serves as it is for a page of texts alone; the balance page and the worked-example
// pages add their behaviour on top of it.

#include "pages/tutorialpage.h"

class RevisionPage : public TutorialPage {
    Q_OBJECT
public:
    explicit RevisionPage(PageDefinition definition);

    // The page's status line (its name differs from page to page).
    plb::StaticText statusLine() const;
};

// The names of the revision pages' status lines.
QString statusLineOf(const QString& page);
