// Writes a picture of every tutorial and revision page into a folder, so that a change meant to
// leave the pages as they are can be checked pixel by pixel against the pictures of an earlier
// build (compare two folders with scripts/compare-pageshots.sh).
//
// Each page is drawn in three states: browsing (no question made), during practice (a question
// made), and during practice with every control of the page shown, hidden steps included.
//
//   pageshots FOLDER

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QWidget>

#include "core/module1.h"
#include "testcontext.h"
#include "pages/navigation.h"
#include "pages/tutorialpage.h"
#include "shellwindows.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        qWarning("usage: pageshots FOLDER");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path()))
        return 1;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));

    plbtest::TestContext t;
    int written = 0;
    for (const QString& name : allPageNames()) {
        for (const char* state : {"browsing", "practice", "everything"}) {
            t.reset();
            t.m1().N = qstrcmp(state, "browsing") == 0 ? 0 : 1;
            TutorialPage* p = showPage(name, plbtest::tutorialOptionsNow());
            if (!p)
                return 1;
            if (qstrcmp(state, "everything") == 0)
                for (const plb::BuiltControls::Entry& e : p->controls().entries())
                    e.widget->show();
            QApplication::processEvents();
            const QString file = folder.filePath(QStringLiteral("%1-%2.png").arg(name, QLatin1String(state)));
            if (!p->grab().save(file))
                return 1;
            ++written;
        }
    }
    t.reset();
    qInfo("%d pictures in %s", written, qPrintable(folder.path()));
    return 0;
}
