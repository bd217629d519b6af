#pragma once
// The balance page: x + 2 = 5 on a balance whose ones the pupil takes off and puts back.

#include <span>

#include "pages/pagerows.h"
#include "pages/revision/balanceview.h"
#include "pages/revision/revisionpage.h"

class Revision : public RevisionPage {
    Q_OBJECT
public:
    explicit Revision(PageDefinition definition);

    const balance::BalanceScene& scene() const { return view_.scene(); }

protected:
    void bindEvents(plb::Bindings& b) override;
    void controlsBuilt(const plb::BuiltControls& c) override;

private:
    BalanceView view_;
};

// The balance page's design, in creation order.
std::span<const pagerows::revision::Row> balanceRows();
