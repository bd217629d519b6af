#pragma once
// Drawing on a canvas or a printed page, in design units (72 per inch, y down, text placed by
// its baseline). The same calls serve the screen, the printer and the recorder of the tests.

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;

namespace plb {

class Graphics {
public:
    virtual ~Graphics() = default;

    virtual void setTextFont(const QString& family) = 0;   // a design family: "Helvetica", "System"...
    virtual void setTextSize(int size) = 0;                // design points
    virtual void setBold(bool on) = 0;
    virtual void setItalic(bool on) = 0;
    virtual void setUnderline(bool on) = 0;
    virtual void setForeColor(const QColor& colour) = 0;

    virtual QString textFont() const = 0;
    virtual int textSize() const = 0;
    virtual bool bold() const = 0;

    // Draws text with its baseline at y; "\r" starts a new line.
    virtual void drawString(const QString& text, int x, int y) = 0;
    // Draws text broken into lines no wider than wrapWidth (see wrapText), the first line's
    // baseline at y and each further line one line height of the current size below.
    // A wrapWidth of 0 or less draws the text unbroken.
    virtual void drawStringWrapped(const QString& text, int x, int y, int wrapWidth);
    virtual double stringWidth(const QString& text) const = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2) = 0;
    virtual void fillRect(int x, int y, int w, int h) = 0;
    virtual void drawRect(int x, int y, int w, int h) = 0;
    virtual void drawCautionIcon(int x, int y) = 0;

    virtual int width() const = 0;
    virtual int height() const = 0;
};

// Breaks text into lines no wider than `width` as `widthOf` measures them. "\r" and "\n" end a
// line. Lines break at blanks, which are dropped at the break (blanks within a line stay as
// typed); a word wider than the whole width is broken between characters, so every line holds
// at least one character and the text always comes to an end. A width of 0 or less breaks
// only at "\r" and "\n".
QStringList wrapText(const QString& text, double width,
                     const std::function<double(const QString&)>& widthOf);

// Graphics over a QPainter (a canvas on screen, or a printer running at 72 dpi).
class PainterGraphics : public Graphics {
public:
    PainterGraphics(QPainter& painter, int width, int height);

    void setTextFont(const QString& family) override;
    void setTextSize(int size) override;
    void setBold(bool on) override;
    void setItalic(bool on) override;
    void setUnderline(bool on) override;
    void setForeColor(const QColor& colour) override;
    QString textFont() const override { return family_; }
    int textSize() const override { return size_; }
    bool bold() const override { return bold_; }

    void drawString(const QString& text, int x, int y) override;
    double stringWidth(const QString& text) const override;
    void drawLine(int x1, int y1, int x2, int y2) override;
    void fillRect(int x, int y, int w, int h) override;
    void drawRect(int x, int y, int w, int h) override;
    void drawCautionIcon(int x, int y) override;
    int width() const override { return width_; }
    int height() const override { return height_; }

private:
    void applyFont();

    QPainter& painter_;
    int width_;
    int height_;
    QString family_ = QStringLiteral("System");
    int size_ = 12;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
};

} // namespace plb
