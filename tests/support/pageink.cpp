#include "pageink.h"

#include <QFontMetricsF>
#include <cmath>

#include "platform/controls.h"
#include "platform/designfont.h"
#include "platform/widgets.h"
#include "pages/tutorialpage.h"

using namespace plb;

namespace {

// An inked glyph of a page's text, with the text it belongs to, in window coordinates.
struct Ink {
    QString name;
    QChar ch;
    QRectF box;
};

struct Drawn {
    TextLabel* label;
    QRectF underline;   // the bar an underlined text draws under its first line
};

QList<Drawn> drawnTexts(const TutorialPage& p)
{
    QList<Drawn> out;
    for (const BuiltControls::Entry& e : p.controls().entries())
        if (auto* t = qobject_cast<TextLabel*>(e.widget)) {
            const QFontMetricsF fm(designFont(t->style()));
            QRectF bar;
            const auto lines = t->layoutLines();
            if (t->style().underline && !lines.isEmpty())
                bar = QRectF(t->designBox().left() + lines[0].x, t->designBox().top() + lines[0].baseline,
                             fm.horizontalAdvance(lines[0].text), 1);
            out.append({t, bar});
        }
    return out;
}

QList<Ink> inkOf(const TextLabel& t)
{
    QList<Ink> out;
    const QFontMetricsF fm(designFont(t.style()));
    for (const TextLabel::LaidLine& l : t.layoutLines())
        for (int i = 0; i < l.text.size(); ++i) {
            if (l.text[i].isSpace())
                continue;
            const QRectF glyph = fm.tightBoundingRect(QString(l.text[i]));
            const QPointF origin(t.designBox().left() + l.x + fm.horizontalAdvance(l.text.left(i)),
                                 t.designBox().top() + l.baseline);
            out.append({t.objectName(), l.text[i], glyph.translated(origin)});
        }
    return out;
}

} // namespace

namespace plbtest {

QStringList textClashes(const TutorialPage& p)
{
    QList<Ink> ink;
    for (const Drawn& d : drawnTexts(p))
        ink += inkOf(*d.label);
    const QRectF window(QPointF(0, 0), p.definition().frame.size);
    QStringList clashes;
    for (qsizetype i = 0; i < ink.size(); ++i) {
        if (!window.contains(ink[i].box))
            clashes << QStringLiteral("%1 '%2' leaves the window").arg(ink[i].name, ink[i].ch);
        for (qsizetype j = i + 1; j < ink.size(); ++j) {
            if (ink[i].name == ink[j].name)
                continue;
            const QRectF both = ink[i].box.intersected(ink[j].box);
            if (both.width() > 0.5 && both.height() > 0.5)
                clashes << QStringLiteral("%1 '%2' / %3 '%4'").arg(ink[i].name, ink[i].ch, ink[j].name, ink[j].ch);
        }
    }
    return clashes;
}

QStringList barFaults(const TutorialPage& p, int& bars)
{
    const QList<Drawn> texts = drawnTexts(p);
    auto inkSpan = [](const TextLabel& t) {
        QRectF span;
        for (const Ink& i : inkOf(t))
            span = span.isNull() ? i.box : span.united(i.box);
        return span;
    };
    // The text that stands right under a bar at height y, across the span from x0 to x1.
    auto under = [&texts, &inkSpan](double y, double x0, double x1) -> const TextLabel* {
        for (const Drawn& d : texts) {
            const QRectF s = inkSpan(*d.label);
            if (!d.label->style().underline && s.top() > y && s.top() < y + 8 && s.right() > x0 && s.left() < x1)
                return d.label;
        }
        return nullptr;
    };
    bars = 0;
    QStringList faults;
    // A numerator's underline covers its denominator; a division bar, drawn to the width of the
    // term above it, may leave a pixel or two of a wider divisor ("8.2", "12") at its ends.
    auto check = [&](const QString& what, const QRectF& bar, double slack) {
        const TextLabel* below = under(bar.top(), bar.left(), bar.right());
        if (!below) {
            faults << what + QStringLiteral(": nothing under it");
            return;
        }
        ++bars;
        const QRectF s = inkSpan(*below);
        if (bar.left() > s.left() + slack || bar.right() < s.right() - slack)
            faults << QStringLiteral("%1 (%2 to %3) over %4 (%5 to %6)").arg(what).arg(bar.left()).arg(bar.right())
                          .arg(below->objectName()).arg(s.left()).arg(s.right());
    };
    for (const Drawn& d : texts)
        if (!d.underline.isNull()) {
            check(d.label->objectName(), d.underline, 1.5);
            const TextLabel* den = under(d.underline.top(), d.underline.left(), d.underline.right());
            if (den && std::abs(den->designBox().center().x() - d.label->designBox().center().x()) > 2)
                faults << d.label->objectName() + QStringLiteral(" off the axis of ") + den->objectName();
        }
    for (const BuiltControls::Entry& e : p.controls().entries())
        if (e.spec.kind == ControlKind::Line && e.spec.from.y() == e.spec.to.y() && e.spec.textColor != QColor(Qt::black)
            && e.spec.borderColor != QColor(Qt::black))
            check(e.spec.name, QRectF(e.spec.from, e.spec.to).adjusted(0, 0, 0, 1), 2.5);
    return faults;
}

} // namespace plbtest
