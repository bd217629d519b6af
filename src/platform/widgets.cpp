/*
 * Paints the program's own widgets. TextLabel lays out text in a design box, wrapping words when
 * multiline, and grows past the box so overhanging glyphs and over-wide lines still show, while a
 * plain sibling covers just the box. Line and rectangle shapes fill or stroke their geometry, the
 * image well centres a pixmap, the canvas paints a backdrop and then hands a PainterGraphics to
 * its handler, and the tab panel shows one blank page per tab below a QTabBar.
 */
#include "platform/widgets.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include "platform/graphics.h"

namespace plb {

// ---- TextLabel -------------------------------------------------------------------------------

TextLabel::TextLabel(const QRect& designBox, QWidget* parent)
    : TextLabel(designBox, parent, FontStyle(), QString(), Align::Left, false)
{
}

TextLabel::TextLabel(const QRect& designBox, QWidget* parent, const FontStyle& style, const QString& text,
                     Align align, bool multiline)
    : QWidget(parent), designBox_(designBox), text_(text), style_(style), align_(align), multiline_(multiline)
{
    setAttribute(Qt::WA_TranslucentBackground);
    if (parent) {
        // The hit area is a sibling in the same parent, covering exactly the design box, so it
        // does not grow with the painted widget's overhang. A label without a parent gets none.
        hitArea_ = new QWidget(parent);
        hitArea_->setObjectName(QStringLiteral("hitArea"));
        hitArea_->setAttribute(Qt::WA_NoSystemBackground);
    }
    place();
}

TextLabel::~TextLabel()
{
    // The hit area belongs to the parent, not to the label, so it is removed here along with the
    // label.
    delete hitArea_.data();
}

void TextLabel::setVisible(bool visible)
{
    // Lines whose layout was put off while the label was hidden are laid out before it is shown.
    if (visible && linesDue_)
        layOut();
    QWidget::setVisible(visible);
    if (hitArea_)
        hitArea_->setVisible(visible);
}

void TextLabel::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange && hitArea_)
        hitArea_->setEnabled(isEnabled());
    QWidget::changeEvent(e);
}

void TextLabel::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    place();
    update();
}

void TextLabel::setColour(const QColor& c) { colour_ = c; update(); }
void TextLabel::setStyle(const FontStyle& s) { style_ = s; place(); update(); }
void TextLabel::setMultiline(bool on) { multiline_ = on; place(); update(); }
void TextLabel::setDesignBox(const QRect& box) { designBox_ = box; place(); update(); }
void TextLabel::setPainted(bool on) { painted_ = on; update(); }

QList<TextLabel::LaidLine> TextLabel::computeLines() const
{
    const QFontMetricsF fm(designFont(style_));
    const double boxWidth = designBox_.width();
    QStringList lines;
    for (const QString& paragraph : displayText(text_).split(QLatin1Char('\n'))) {
        if (!multiline_) {
            lines << paragraph;
            continue;
        }
        // Greedy word wrap that keeps every run of blanks as typed.
        static const QRegularExpression token(QStringLiteral("\\s*\\S+|\\s+"));
        QString current;
        auto it = token.globalMatch(paragraph);
        while (it.hasNext()) {
            const QString piece = it.next().captured();
            const QString trial = current + piece;
            // Blanks alone never start a new line: trailing blanks stay with their text.
            const bool blanks = piece.trimmed().isEmpty();
            // A word that does not fit goes to a new line, but never onto an empty one, so a
            // single word wider than the box stays on its own line at full width.
            if (!blanks && !current.trimmed().isEmpty() && fm.horizontalAdvance(trial) > boxWidth) {
                lines << current;
                current = piece;
                // Only spaces are stripped from the start of the new line; tabs and other blanks
                // stay.
                while (current.startsWith(QLatin1Char(' ')))
                    current.remove(0, 1);
            } else {
                current = trial;
            }
        }
        // An empty paragraph matches no token and adds an empty line, so blank lines keep their
        // height.
        lines << current;
    }
    QList<LaidLine> laid;
    int baseline = designAscent(style_.size);
    for (const QString& l : lines) {
        double x = 0;
        double w = 0;
        if (l.isEmpty()) {
            x = align_ == Align::Left ? 0 : align_ == Align::Centre ? boxWidth / 2 : boxWidth;
        } else {
            w = fm.horizontalAdvance(l);
            if (align_ != Align::Left)
                x = align_ == Align::Centre ? (boxWidth - w) / 2 : boxWidth - w;
        }
        laid.append({l, x, baseline, w});
        baseline += designLineHeight(style_.size);
    }
    return laid;
}

void TextLabel::place()
{
    if (hitArea_) {
        // Relative to the text's parent, where the text stands.
        hitArea_->setGeometry(designBox_);
    }
    // A text hidden on purpose shows nothing until shown: it is laid out then.
    if (testAttribute(Qt::WA_WState_ExplicitShowHide) && isHidden()) {
        // While hidden, the geometry covers just the box plus the overhang and no lines are kept.
        // layOut runs when the label is shown.
        linesDue_ = true;
        laid_.clear();
        leftReach_ = 0;
        setGeometry(designBox_.adjusted(-Overhang, -Overhang, Overhang, Overhang));
        return;
    }
    layOut();
}

void TextLabel::layOut()
{
    linesDue_ = false;
    // Reach far enough to show what lies outside the design box: a long single line, a last
    // line below the box, and the overhang of glyphs.
    const QFontMetricsF fm(designFont(style_));
    // A centred or right-aligned line wider than the box reaches out on the left as well.
    int left = 0;
    int right = designBox_.width();
    int bottom = designBox_.height();
    laid_ = computeLines();
    for (const LaidLine& l : laid_) {
        // An empty line shows nothing and reaches nowhere; its font need not even be loaded.
        if (l.text.isEmpty())
            continue;
        left = std::min(left, static_cast<int>(std::floor(l.x)));
        right = std::max(right, static_cast<int>(std::ceil(l.x + l.width)));
        bottom = std::max(bottom, l.baseline + static_cast<int>(std::ceil(fm.descent())));
    }
    leftReach_ = -left;
    setGeometry(designBox_.left() - Overhang - leftReach_, designBox_.top() - Overhang,
                right + leftReach_ + 2 * Overhang, bottom + 2 * Overhang);
}

void TextLabel::paintEvent(QPaintEvent*)
{
    if (!painted_)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(designFont(style_));
    QColor c = colour_;
    if (!isEnabled())
        c.setAlpha(128);
    p.setPen(c);
    for (const LaidLine& l : laid_)
        if (!l.text.isEmpty())
                p.drawText(QPointF(Overhang + leftReach_ + l.x, Overhang + l.baseline), l.text);
}

// ---- Shapes ----------------------------------------------------------------------------------

LineShape::LineShape(QPoint from, QPoint to, QWidget* parent)
    : QWidget(parent), from_(from), to_(to)
{
    place();
}

void LineShape::setLineWidth(int w)
{
    width_ = std::max(1, w);
    place();
    update();
}

// A line across or down is a band as wide as the line, below or to the right of its end points,
// reaching both of them whichever way it is given; a slanting line is drawn about its end
// points, with room around them for its width.
QRect LineShape::inkedBox() const
{
    const QRect ends(QPoint(std::min(from_.x(), to_.x()), std::min(from_.y(), to_.y())),
                     QPoint(std::max(from_.x(), to_.x()), std::max(from_.y(), to_.y())));
    if (from_.y() == to_.y())
        return QRect(ends.left(), ends.top(), ends.width(), width_);
    if (from_.x() == to_.x())
        return QRect(ends.left(), ends.top(), width_, ends.height());
    return ends.adjusted(-width_, -width_, width_, width_);
}

void LineShape::place()
{
    setGeometry(inkedBox());
}

void LineShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (from_.y() == to_.y() || from_.x() == to_.x()) {
        p.fillRect(rect(), colour_);
        return;
    }
    p.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::SquareCap));
    // The end points are in the parent's coordinates, so they are moved by the widget's own
    // top-left.
    const QPoint origin = geometry().topLeft();
    p.drawLine(from_ - origin, to_ - origin);
}

void RectShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), fill);
    if (borderWidth > 0) {
        const int bw = borderWidth;
        const QRect r = rect();
        p.fillRect(QRect(r.left(), r.top(), r.width(), bw), border);
        // QRect's bottom is inclusive: with height 20 and band width 2, r.bottom() is 19, and the
        // band covers rows 18 and 19.
        p.fillRect(QRect(r.left(), r.bottom() - bw + 1, r.width(), bw), border);
        p.fillRect(QRect(r.left(), r.top(), bw, r.height()), border);
        p.fillRect(QRect(r.right() - bw + 1, r.top(), bw, r.height()), border);
    }
}

void ImageWellWidget::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    const QSize s = picture_.size();
    // A picture larger than the widget gets a negative offset and is cut on both sides.
    p.drawPixmap((width() - s.width()) / 2, (height() - s.height()) / 2, picture_);
}

// ---- Canvas ----------------------------------------------------------------------------------

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void CanvasWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The backdrop is drawn first, at the top-left, so whatever the handler draws lies over it.
    if (!backdrop_.isNull())
        p.drawPixmap(0, 0, backdrop_);
    if (paintHandler) {
        PainterGraphics g(p, width(), height());
        paintHandler(g);
    }
}

// ---- Tab panel -------------------------------------------------------------------------------

TabPanelWidget::TabPanelWidget(const QStringList& tabs, QWidget* parent)
    : QWidget(parent), bar_(new QTabBar(this))
{
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    for (const QString& t : tabs) {
        bar_->addTab(t);
        auto* page = new QWidget(this);
        pages_.append(page);
    }
    connect(bar_, &QTabBar::currentChanged, this, [this] { showCurrent(); });
    // The connection is made after the tabs are added, so this call sets the first visibility.
    // With no tabs there are no pages and nothing is shown.
    showCurrent();
}

void TabPanelWidget::resizeEvent(QResizeEvent*)
{
    // The bar takes the top BarHeight pixels and every page takes the rest, each page a direct
    // child of the panel.
    bar_->setGeometry(0, 0, width(), BarHeight);
    for (QWidget* page : pages_)
        page->setGeometry(0, BarHeight, width(), height() - BarHeight);
}

void TabPanelWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QColor(160, 160, 160));
    // The frame starts one row above the pages, under the bar's last row, and runs round the page
    // area.
    p.drawRect(QRect(0, BarHeight - 1, width() - 1, height() - BarHeight));
}

void TabPanelWidget::showCurrent()
{
    for (int i = 0; i < pages_.size(); ++i)
        pages_[i]->setVisible(i == bar_->currentIndex());
}

} // namespace plb
