/*
 * Breaks text into lines and draws it through a QPainter. wrapText normalises line breaks and
 * hands each paragraph to wrapParagraph, which breaks at blanks using the caller's width measure
 * and falls back to fittingPrefix for a word too wide for the line. Graphics::drawStringWrapped
 * feeds stringWidth to wrapText and steps the baseline by designLineHeight. PainterGraphics keeps
 * its font style in its own fields and rebuilds the painter's font through applyFont after every
 * font setter.
 */
#include "platform/graphics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "platform/designfont.h"

namespace plb {

namespace {

// The longest start of `word` that fits, at least one character (never half a surrogate pair).
int fittingPrefix(const QString& word, double width, const std::function<double(const QString&)>& widthOf)
{
    // next(k) moves a cut past a low surrogate when character k - 1 is a high one. The search
    // starts at one character and grows while the longer prefix still fits: for "abcdef" where
    // three characters fit, it returns 3.
    auto next = [&](int k) { return k < word.size() && word.at(k - 1).isHighSurrogate() ? k + 1 : k; };
    int fits = next(1);
    while (fits < word.size()) {
        const int longer = next(fits + 1);
        if (widthOf(word.left(longer)) > width)
            break;
        fits = longer;
    }
    return fits;
}

// Appends this paragraph's lines to `lines`. An empty paragraph still adds one empty line through
// the final append, so blank lines in the text survive.
void wrapParagraph(const QString& para, double width, const std::function<double(const QString&)>& widthOf,
                   QStringList& lines)
{
    QString line;
    bool started = false;
    int i = 0;
    const int n = para.size();
    while (i < n) {
        const int blanksFrom = i;
        while (i < n && para.at(i) == QLatin1Char(' '))
            ++i;
        const QString blanks = para.mid(blanksFrom, i - blanksFrom);
        const int wordFrom = i;
        while (i < n && para.at(i) != QLatin1Char(' '))
            ++i;
        const QString word = para.mid(wordFrom, i - wordFrom);
        // An empty word means only trailing blanks remain; they join the line even if it
        // overflows.
        if (word.isEmpty()) {
            // Blanks at the end of the text stay on its last line and never break it.
            line += blanks;
            started = true;
            break;
        }
        // Blanks before the first word of a line are kept; at a break they are dropped.
        QString candidate = line + blanks + word;
        // A width of 0 or less accepts every candidate, so the paragraph stays one line.
        if (width <= 0 || widthOf(candidate) <= width) {
            line = candidate;
            started = true;
            continue;
        }
        // A line holding only leading blanks is not emitted on its own; those blanks stay in the
        // candidate ahead of the word.
        if (started && !line.trimmed().isEmpty()) {
            lines << line;
            candidate = word;
        }
        // Cuts a too-wide word into pieces that fit; the last piece starts the next line. The size
        // check and the k test stop a single character or surrogate pair from looping forever.
        while (candidate.size() > 1 && widthOf(candidate) > width) {
            const int k = fittingPrefix(candidate, width, widthOf);
            if (k >= candidate.size())
                break;
            lines << candidate.left(k);
            candidate = candidate.mid(k);
        }
        line = candidate;
        started = true;
    }
    lines << line;
}

} // namespace

// "a\r\rb" becomes the paragraphs "a", "" and "b"; empty text yields one empty line.
QStringList wrapText(const QString& text, double width, const std::function<double(const QString&)>& widthOf)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines;
    for (const QString& para : plain.split(QLatin1Char('\n')))
        wrapParagraph(para, width, widthOf, lines);
    return lines;
}

void Graphics::drawStringWrapped(const QString& text, int x, int y, int wrapWidth)
{
    // With no width, drawString still splits the text at its own line breaks.
    if (wrapWidth <= 0) {
        drawString(text, x, y);
        return;
    }
    const QStringList lines = wrapText(text, wrapWidth, [this](const QString& t) { return stringWidth(t); });
    // Lines lie one design size apart: at size 12 with y = 100, the baselines are 100, 112, 124.
    const int step = designLineHeight(textSize());
    int baseline = y;
    for (const QString& line : lines) {
        drawString(line, x, baseline);
        baseline += step;
    }
}

PainterGraphics::PainterGraphics(QPainter& painter, int width, int height)
    : painter_(painter), width_(width), height_(height)
{
    // The painter's font must match the default fields before anything is drawn or measured.
    applyFont();
    painter_.setPen(Qt::black);
}

void PainterGraphics::applyFont()
{
    FontStyle s;
    s.family = family_;
    s.size = size_;
    s.bold = bold_;
    s.italic = italic_;
    s.underline = underline_;
    painter_.setFont(designFont(s));
}

void PainterGraphics::setTextFont(const QString& family) { family_ = family; applyFont(); }
void PainterGraphics::setTextSize(int size) { size_ = size; applyFont(); }
void PainterGraphics::setBold(bool on) { bold_ = on; applyFont(); }
void PainterGraphics::setItalic(bool on) { italic_ = on; applyFont(); }
void PainterGraphics::setUnderline(bool on) { underline_ = on; applyFont(); }

void PainterGraphics::setForeColor(const QColor& colour)
{
    painter_.setPen(colour);
    // Setting the brush as well as the pen makes filled shapes take the text colour; fillRect
    // reads the pen colour.
    painter_.setBrush(colour);
}

void PainterGraphics::drawString(const QString& text, int x, int y)
{
    const QStringList lines = displayText(text).split(QLatin1Char('\n'));
    int baseline = y;
    for (const QString& line : lines) {
        painter_.drawText(QPointF(x, baseline), line);
        baseline += designLineHeight(size_);
    }
}

double PainterGraphics::stringWidth(const QString& text) const
{
    // Measures the display form, so "&&" counts as the single ampersand that drawString draws.
    return QFontMetricsF(painter_.font(), painter_.device()).horizontalAdvance(displayText(text));
}

void PainterGraphics::drawLine(int x1, int y1, int x2, int y2)
{
    painter_.drawLine(x1, y1, x2, y2);
}

void PainterGraphics::fillRect(int x, int y, int w, int h)
{
    painter_.fillRect(x, y, w, h, painter_.pen().color());
}

void PainterGraphics::drawRect(int x, int y, int w, int h)
{
    // save and restore keep the empty brush from lasting past this call.
    painter_.save();
    painter_.setBrush(Qt::NoBrush);
    // A 1-pixel outline spans one pixel more than the size given, so passing w - 1 and h - 1 keeps
    // the frame within w by h.
    painter_.drawRect(x, y, w - 1, h - 1);
    painter_.restore();
}

void PainterGraphics::drawCautionIcon(int x, int y)
{
    // A yellow warning triangle with an exclamation mark, 32 by 32.
    painter_.save();
    // The icon's antialiasing, pens and brushes stay inside save and restore, leaving the caller's
    // state unchanged.
    painter_.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(x + 16, y + 2);
    triangle.lineTo(x + 30, y + 29);
    triangle.lineTo(x + 2, y + 29);
    triangle.closeSubpath();
    painter_.setPen(QPen(Qt::black, 1.5));
    painter_.setBrush(QColor(255, 210, 0));
    painter_.drawPath(triangle);
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Qt::black);
    painter_.drawRect(QRectF(x + 14.5, y + 10, 3, 11));
    painter_.drawEllipse(QRectF(x + 14.3, y + 23, 3.4, 3.4));
    painter_.restore();
}

} // namespace plb
