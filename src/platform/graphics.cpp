#include "platform/graphics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "platform/designfont.h"

namespace plb {

PainterGraphics::PainterGraphics(QPainter& painter, int width, int height)
    : painter_(painter), width_(width), height_(height)
{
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
    painter_.save();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(x, y, w - 1, h - 1);
    painter_.restore();
}

void PainterGraphics::drawCautionIcon(int x, int y)
{
    // A yellow warning triangle with an exclamation mark, 32 by 32.
    painter_.save();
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
