#pragma once
// Test doubles of the run context's services.

#include <QList>
#include <QStringList>
#include <deque>
#include <memory>
#include <random>
#include <vector>

#include "platform/services.h"

namespace plbtest {

// Random draws from a fixed seed, the same on every run.
class SeededRandom : public plb::Random {
public:
    explicit SeededRandom(unsigned seed = 1) : engine_(seed) {}
    double uniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    int inRange(int low, int high) override { return std::uniform_int_distribution<int>(low, high)(engine_); }
    void seed(unsigned s) { engine_.seed(s); }

private:
    std::mt19937 engine_;
};

// Random draws given in advance, in order: uniform() takes the next queued uniform value and
// inRange() the next queued whole number. Running out of either fails the test loudly.
class ScriptedRandom : public plb::Random {
public:
    std::deque<double> uniforms;
    std::deque<int> wholes;
    int uniformCalls = 0;
    int wholeCalls = 0;

    double uniform() override;
    int inRange(int low, int high) override;
    bool exhausted() const { return uniforms.empty() && wholes.empty(); }
};

class FakeClock : public plb::Clock {
public:
    qint64 tickCount = 1;
    QDate date = QDate(2026, 3, 9);
    qint64 ticks() override { return tickCount; }
    QDate today() override { return date; }
    void advanceSeconds(int seconds) { tickCount += 60LL * seconds; }
};

class CountingBeeper : public plb::Beeper {
public:
    int count = 0;
    void beep() override { ++count; }
};

class RecordingUrlOpener : public plb::UrlOpener {
public:
    QStringList opened;
    void open(const QString& url) override { opened << url; }
};

class FixedFontList : public plb::FontList {
public:
    QStringList fonts;
    QStringList installedFonts() override { return fonts; }
};

class FixedPictureFolder : public plb::PictureFolder {
public:
    QString folder;
    QString path() override { return folder; }
};

// A drawing call as the recorder saw it.
struct DrawCall {
    QString what;   // "text", "line", "fill", "rect", "caution", "page"
    QString text;
    int x = 0, y = 0, x2 = 0, y2 = 0;
    QString font;
    int size = 0;
    bool bold = false, italic = false, underline = false;
    QColor colour = Qt::black;   // the colour set when the text was drawn
    int wrap = 0;                // the wrap width of drawStringWrapped; 0 for drawString

    // A call of that kind at those points (a text's place, a line's ends, a box's corners).
    static DrawCall at(const QString& what, int x = 0, int y = 0, int x2 = 0, int y2 = 0)
    {
        DrawCall c;
        c.what = what;
        c.x = x;
        c.y = y;
        c.x2 = x2;
        c.y2 = y2;
        return c;
    }
};

// Graphics that records what is drawn; text widths are 6 units a character by default.
// A wrapped text is recorded as one call, whole, with its wrap width.
class RecordingGraphics : public plb::Graphics {
public:
    std::vector<DrawCall> calls;
    int pageW = 612, pageH = 792;
    double charWidth = 6;

    void setTextFont(const QString& family) override { font_ = family; }
    void setTextSize(int size) override { size_ = size; }
    void setBold(bool on) override { bold_ = on; }
    void setItalic(bool on) override { italic_ = on; }
    void setUnderline(bool on) override { underline_ = on; }
    void setForeColor(const QColor& colour) override { colour_ = colour; }
    QString textFont() const override { return font_; }
    int textSize() const override { return size_; }
    bool bold() const override { return bold_; }
    void drawString(const QString& text, int x, int y) override;
    void drawStringWrapped(const QString& text, int x, int y, int wrapWidth) override;
    double stringWidth(const QString& text) const override { return charWidth * text.size(); }
    void drawLine(int x1, int y1, int x2, int y2) override;
    void fillRect(int x, int y, int w, int h) override;
    void drawRect(int x, int y, int w, int h) override;
    void drawCautionIcon(int x, int y) override;
    int width() const override { return pageW; }
    int height() const override { return pageH; }

    QStringList texts() const;

private:
    QString font_ = QStringLiteral("System");
    int size_ = 12;
    bool bold_ = false, italic_ = false, underline_ = false;
    QColor colour_ = Qt::black;
};

class RecordingPrintJob : public plb::PrintJob {
public:
    RecordingGraphics* target;
    explicit RecordingPrintJob(RecordingGraphics* g) : target(g) {}
    plb::Graphics& graphics() override { return *target; }
    void newPage() override { target->calls.push_back(DrawCall::at(QStringLiteral("page"))); }
    int pageWidth() const override { return target->pageW; }
    int pageHeight() const override { return target->pageH; }
    void finish() override {}
};

// Printing whose dialogs answer as the test says; what is printed lands in `pages`.
class FakePrinting : public plb::Printing {
public:
    QString setupAnswer;            // what the page-setup dialog gives back ("" = cancelled)
    bool printConfirmed = true;     // whether the print dialog is confirmed
    QStringList setupsSeen;         // the setup texts each dialog was given
    RecordingGraphics pages;
    int printDialogs = 0;

    QString pageSetupDialog(const QString& setup) override { setupsSeen << setup; return setupAnswer; }
    std::unique_ptr<plb::PrintJob> printDialog(const QString& setup) override;
};

// Printing whose print dialog is confirmed at once, onto a real PDF file at `path`, with the
// program's own printer set-up: a real print run without a dialog.
class PdfPrinting : public plb::Printing {
public:
    QString path;
    int printDialogs = 0;
    QString pageSetupDialog(const QString& setup) override { return setup; }
    std::unique_ptr<plb::PrintJob> printDialog(const QString& setup) override;
};

class FixedTextMeasurer : public plb::TextMeasurer {
public:
    double charWidth = 7;
    double textWidth(const QString& text, const plb::FontStyle&) override { return charWidth * text.size(); }
};

} // namespace plbtest
