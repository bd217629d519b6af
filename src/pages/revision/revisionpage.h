#pragma once
// The frame shared by the five revision pages: a 680 by 510 page with a heading band, a status
// line in its own band and the buttons Back (but on the first page of a chain), Close and Next
// at the foot. None of its buttons answers Escape or Return. Back and Next close the page
// first, then show their neighbour, which is built afresh: every visit starts anew.
//
// Every revision page is one of its two subclasses: the balance page (Revision) or a page of
// worked examples revealed step by step (Revision2, Revision3, Revision101, Revision102).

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
