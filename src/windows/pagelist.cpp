/*
 * Registers the equation, inequality and revision page groups in that order, once only, through a
 * function-local static.
 */
#include "windows/pagelist.h"

#include "pages/equations/equationpages.h"
#include "pages/inequalities/inequalitypages.h"
#include "pages/revision/revisionpages.h"

void registerPageGroups()
{
    static const bool registered = [] {
        registerEquationPages();
        registerInequalityPages();
        registerRevisionPages();
        return true;
    }();
    (void)registered;
}
