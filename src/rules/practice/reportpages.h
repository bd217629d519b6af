#pragma once
// The pages of a printed report, as the practice window's report and the two-player report both
// lay them out: a header on the first page of a part, one row per question with its stacked
// fractions, the right answer, the pupil's answer and the mark, a shorter header on each further
// page, and a closing block of a legend and three lines. All in points on the printable area, x
// from its left edge and y the baseline of the text.
//
// What differs between the two reports (whose name heads a part, how rows are numbered, what
// the closing lines say) is given by the caller; the layout is done here, once.

#include <QColor>
#include <QString>
#include <array>
#include <vector>

class Module1;

namespace plb {
class Graphics;
class PrintJob;
}

namespace report {

// The texts that head every page of a part.
struct Heading {
    QString name;        // "Name: " + name
    QString level;       // the level text, Module1.L
    QString date;
    QString className;   // on the first page only, and only when not empty
    bool inequalities = false;
};

// One row: the number printed at its start and the question of the store it shows.
struct Row {
    int number = 0;
    int question = 0;
};

// A line of the closing block, drawn in "Times" and wrapped within the page width less 52.
struct ClosingLine {
    QString text;
    int size = 12;
    bool bold = true;
    bool italic = false;
    bool shown = true;
};

// The texts of a row's two answers, in "Times" 12.
QString answerText(const Module1& m, int question, bool inequalities);
QString typedAnswerText(const Module1& m, int question, bool inequalities);

// The first and second header lines: "Name: ..." and the product line. Continuation pages have
// four blanks before "Date: " and never the class.
QString nameLine(const Heading& h);
QString productLine(const Heading& h, bool continuation);

class Pages {
public:
    // The page size is the printable area of the job: the page the pupil chose to print on.
    Pages(plb::PrintJob& job, Module1& m);

    // Starts a part on the current page: Module1.Count to 0, y to 88, the first-page header
    // (name, product line with the class, instruction).
    void beginPart(const Heading& heading);
    // A new page, then beginPart.
    void beginPartOnNewPage(const Heading& heading);

    // The rows, in order, with page breaks. Module1.Count names the row being drawn; dp1 and dp2
    // of each question are measured afresh. A page starts a row only while y <= height - 61; a
    // row that does not fit even on an empty page is drawn there all the same, so the rows
    // always come to an end. y ends on the last baseline of the last row.
    void rows(const std::vector<Row>& rows);

    // The legend of the marks and three lines, below the last row when they fit (legend at
    // y + 18, lines at y + 32, y + 56, y + 80), else on a page of their own after its header
    // (78, 92, 118, 144). A line that is not shown is skipped.
    void closingBlock(const std::array<ClosingLine, 3>& lines);

private:
    void newPage();
    void continuationHeader();
    void row(const Row& r);
    void text(const QString& s, int x, int y);

    plb::PrintJob& job_;
    plb::Graphics& g_;
    Module1& m_;
    Heading heading_;
    int width_;
    int height_;
    int y_ = 88;
};

} // namespace report
