#include "pageink.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>

#include "platform/controls.h"
#include "platform/designfont.h"
#include "platform/widgets.h"
#include "pages/tutorialpage.h"

using namespace plb;

namespace {

// A shown text's inked pixels, in window coordinates, with the box they fill.
struct TextInk {
    const TextLabel* label;
    QList<QPoint> pixels;
    QRect span;
};

// Any pixel the text paints, however faint, is ink: a pupil sees two glyphs run together as
// soon as no blank pixel parts them.
QList<QPoint> inkedPixels(QWidget* w, const QWidget* content)
{
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    const QPoint origin = w->mapTo(content, QPoint(0, 0));
    QList<QPoint> out;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) > 51)
                out.append(origin + QPoint(x, y));
    }
    return out;
}

QRect spanOf(const QList<QPoint>& pixels)
{
    QRect span;
    for (const QPoint& p : pixels)
        span = span.united(QRect(p, QSize(1, 1)));
    return span;
}

QList<TextInk> shownTexts(const TutorialPage& p)
{
    QList<TextInk> out;
    for (const BuiltControls::Entry& e : p.controls().entries())
        if (auto* t = qobject_cast<TextLabel*>(e.widget))
            if (t->isVisibleTo(p.content()) && t->painted()) {
                TextInk ink{t, inkedPixels(t, p.content()), {}};
                ink.span = spanOf(ink.pixels);
                if (!ink.pixels.isEmpty())
                    out.append(ink);
            }
    return out;
}

QString at(const QPoint& p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }

} // namespace

namespace plbtest {

QList<InkFault> textClashes(const TutorialPage& p)
{
    const QList<TextInk> texts = shownTexts(p);
    const QSize size = p.definition().frame.size;
    QList<QRect> buttons;
    for (const PushButton* b : {&p.BackButton, &p.CButton, &p.NextButton})
        if (b->exists())
            buttons << b->widget()->geometry();
    // The revision pages write their prompt on the row of buttons, left of them; on every other
    // page the buttons have their row to themselves.
    int rowTop = size.height();
    if (!p.objectName().startsWith(QLatin1String("Revision")))
        for (const QRect& b : buttons)
            rowTop = std::min(rowTop, b.top());

    QList<InkFault> faults;
    // Which text inked each pixel of the window; -1 for none.
    std::vector<int> owner(size_t(size.width()) * size.height(), -1);
    // Where each pair of texts first touches, and where they first ink the same pixel.
    std::map<std::pair<int, int>, QPoint> touching, overlapping;
    auto touch = [&touching](int a, int b, QPoint where) {
        touching.try_emplace(std::minmax(a, b), where);
    };
    for (int i = 0; i < texts.size(); ++i) {
        bool outside = false, onButtons = false;
        for (const QPoint& px : texts[i].pixels) {
            if (px.x() < 0 || px.y() < 0 || px.x() >= size.width() || px.y() >= size.height()) {
                outside = true;
                continue;
            }
            onButtons |= px.y() >= rowTop || std::any_of(buttons.begin(), buttons.end(),
                                                         [&px](const QRect& b) { return b.adjusted(-1, -1, 1, 1).contains(px); });
            int& o = owner[size_t(px.y()) * size.width() + px.x()];
            if (o >= 0 && o != i) {
                touch(o, i, px);
                overlapping.try_emplace(std::minmax(o, i), px);
            } else
                o = i;
        }
        const QString name = texts[i].label->objectName();
        if (outside)
            faults.append({name, {}, QStringLiteral("leaves the window")});
        if (onButtons)
            faults.append({name, {}, QStringLiteral("reaches the buttons")});
    }
    // Neighbours across an edge or a corner touch as much as pixels that overlap.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int o = owner[size_t(y) * size.width() + x];
            if (o < 0)
                continue;
            for (const QPoint d : {QPoint(1, 0), QPoint(-1, 1), QPoint(0, 1), QPoint(1, 1)}) {
                const QPoint n(x + d.x(), y + d.y());
                if (n.x() < 0 || n.x() >= size.width() || n.y() >= size.height())
                    continue;
                const int other = owner[size_t(n.y()) * size.width() + n.x()];
                if (other >= 0 && other != o)
                    touch(o, other, QPoint(x, y));
            }
        }
    for (const auto& [pair, where] : touching) {
        const auto overlap = overlapping.find(pair);
        const bool overlaps = overlap != overlapping.end();
        faults.append({texts[pair.first].label->objectName(), texts[pair.second].label->objectName(),
                       overlaps ? QStringLiteral("overlap at ") + at(overlap->second) : QStringLiteral("touch at ") + at(where),
                       overlaps});
    }
    return faults;
}

QList<InkFault> barFaults(const TutorialPage& p, int& bars)
{
    const QList<TextInk> texts = shownTexts(p);
    // The text that stands right under a bar whose pixels fill the columns x0 to x1 of row y.
    auto under = [&texts](int y, int x0, int x1) -> const TextInk* {
        for (const TextInk& t : texts)
            if (!t.label->style().underline && t.span.top() > y && t.span.top() <= y + 8 && t.span.right() >= x0
                && t.span.left() <= x1)
                return &t;
        return nullptr;
    };
    bars = 0;
    QList<InkFault> faults;
    // A bar spans the text under it when no inked column of that text lies beyond the bar's ends.
    auto check = [&](const QString& bar, int y, int x0, int x1) -> const TextInk* {
        const TextInk* below = under(y, x0, x1);
        if (!below) {
            faults.append({bar, {}, QStringLiteral("has nothing under it")});
            return nullptr;
        }
        ++bars;
        const QString name = below->label->objectName();
        if (x0 > below->span.left() || x1 < below->span.right())
            faults.append({bar, name, QStringLiteral("bar over columns %1 to %2, ink under it %3 to %4")
                                          .arg(x0).arg(x1).arg(below->span.left()).arg(below->span.right())});
        return below;
    };
    for (const TextInk& t : texts) {
        const auto lines = t.label->layoutLines();
        if (!t.label->style().underline || lines.isEmpty())
            continue;
        // The underline runs under the first line's whole advance.
        const QFontMetricsF fm(designFont(t.label->style()));
        const QRect box = t.label->designBox();
        const double left = box.left() + lines[0].x;
        const int x0 = int(std::floor(left));
        const int x1 = int(std::ceil(left + fm.horizontalAdvance(lines[0].text))) - 1;
        const int y = box.top() + lines[0].baseline + int(std::ceil(fm.underlinePos()));
        const QString name = t.label->objectName();
        if (const TextInk* den = check(name, y, x0, x1))
            if (std::abs(den->label->designBox().center().x() - box.center().x()) > 2)
                faults.append({name, den->label->objectName(), QStringLiteral("stands off the axis of the text under it")});
    }
    for (const BuiltControls::Entry& e : p.controls().entries()) {
        const auto* line = qobject_cast<const LineShape*>(e.widget);
        if (!line || !line->isVisibleTo(p.content()) || line->from().y() != line->to().y() || line->colour() == QColor(Qt::black))
            continue;
        const QRect ink = spanOf(inkedPixels(const_cast<LineShape*>(line), p.content()));
        check(e.spec.name, ink.bottom(), ink.left(), ink.right());
    }
    return faults;
}

QString describe(const QList<InkFault>& faults)
{
    QStringList lines;
    for (const InkFault& f : faults)
        lines << (f.second.isEmpty() ? f.first : f.first + QStringLiteral(" / ") + f.second) + QStringLiteral(": ") + f.what;
    return lines.join(QLatin1String("; "));
}

} // namespace plbtest
