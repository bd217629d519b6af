#pragma once
// The widgets that stand for the design's own control kinds where Qt's differ: text painted at
// its design baseline and never clipped to its box, shapes, image wells, canvases and tab panels
// whose pages are placed exactly.

#include <QPixmap>
#include <QPointer>
#include <QTabBar>
#include <QWidget>
#include <functional>

#include "platform/controlspec.h"
#include "platform/designfont.h"

namespace plb {

class Graphics;

// A static text. Its widget reaches a little beyond the design box on every side so that
// glyphs that overhang the box still show; the text is laid out in the design box itself.
class TextLabel : public QWidget {
    Q_OBJECT
public:
    static constexpr int Overhang = 6;

    TextLabel(const QRect& designBox, QWidget* parent);
    // With its whole design at once, laid out once.
    TextLabel(const QRect& designBox, QWidget* parent, const FontStyle& style, const QString& text,
              Align align, bool multiline);
    ~TextLabel() override;

    // The design box as a widget of its own, just above the text: the area in which the mouse
    // finds the text (the text's own widget lets the mouse through). It follows the text's
    // visibility, enabled state and box.
    QWidget* hitArea() const { return hitArea_; }
    void setVisible(bool visible) override;

    QString text() const { return text_; }
    void setText(const QString& text);
    QColor colour() const { return colour_; }
    void setColour(const QColor& c);
    FontStyle style() const { return style_; }
    void setStyle(const FontStyle& s);
    void setMultiline(bool on);
    QRect designBox() const { return designBox_; }
    void setDesignBox(const QRect& box);
    // A text that stands aside while the pointer rests on it stops painting but stays shown, so
    // that it keeps its place under the pointer and learns when the pointer leaves.
    bool painted() const { return painted_; }
    void setPainted(bool on);

    // The lines as laid out in the box: each with its left offset and baseline within the box,
    // and its width (0 for an empty line).
    struct LaidLine { QString text; double x; int baseline; double width = 0; };
    QList<LaidLine> layoutLines() const { return linesDue_ ? computeLines() : laid_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* e) override;

private:
    void place();
    void layOut();
    QList<LaidLine> computeLines() const;

    QRect designBox_;
    QString text_;
    QColor colour_ = Qt::black;
    FontStyle style_;
    Align align_ = Align::Left;
    bool multiline_ = false;
    bool painted_ = true;
    int leftReach_ = 0;   // how far the text reaches left of the design box
    QList<LaidLine> laid_;   // the lines, laid out whenever the text, font, box or alignment change
    bool linesDue_ = false;  // a hidden text is laid out (and its font loaded) when first shown
    QPointer<QWidget> hitArea_;
};

class LineShape : public QWidget {
    Q_OBJECT
public:
    LineShape(QPoint from, QPoint to, QWidget* parent);
    QColor colour() const { return colour_; }
    void setColour(const QColor& c) { colour_ = c; update(); }
    void setLineWidth(int w);
    QPoint from() const { return from_; }
    QPoint to() const { return to_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRect inkedBox() const;
    void place();

    QPoint from_, to_;   // in the parent's coordinates
    QColor colour_ = Qt::black;
    int width_ = 1;
};

class RectShape : public QWidget {
    Q_OBJECT
public:
    explicit RectShape(QWidget* parent) : QWidget(parent) {}
    QColor fill = Qt::white;
    QColor border = Qt::black;
    int borderWidth = 1;

protected:
    void paintEvent(QPaintEvent*) override;
};

class ImageWellWidget : public QWidget {
    Q_OBJECT
public:
    explicit ImageWellWidget(QWidget* parent) : QWidget(parent) {}
    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap& p) { picture_ = p; update(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap picture_;
};

class CanvasWidget : public QWidget {
    Q_OBJECT
public:
    explicit CanvasWidget(QWidget* parent);
    std::function<void(Graphics&)> paintHandler;
    QPixmap backdrop() const { return backdrop_; }
    void setBackdrop(const QPixmap& p) { backdrop_ = p; update(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap backdrop_;
};

// A tab bar over a framed area; each tab shows one page widget that holds its controls.
class TabPanelWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int BarHeight = 24;

    TabPanelWidget(const QStringList& tabs, QWidget* parent);
    QTabBar* bar() const { return bar_; }
    QWidget* page(int i) const { return pages_.value(i); }
    int current() const { return bar_->currentIndex(); }
    void setCurrent(int i) { bar_->setCurrentIndex(i); }

protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;

private:
    void showCurrent();

    QTabBar* bar_;
    QList<QWidget*> pages_;
};

} // namespace plb
