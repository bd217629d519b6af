#pragma once
// The soundness of a fraction question just made, judged by the exact checker on what the pupil
// is shown: the one-line text and the drawn question must both be solved exactly by the stored
// answer, and what is shown must be written as the program writes numbers.

#include <QHash>
#include <QString>

#include "platform/services.h"

struct SumRecord;

namespace plbtest {

struct FractionCheck {
    bool inequality = false;
    // The one reducible fraction the fractional-answer maker may show: 5/10.
    bool allowFiveTenths = false;
};

// What is wrong with q, or the empty text. Checks that
// - Eq1 and the drawn question (read with m) both read as linear questions in x whose solution
//   is x = Ans1, or for an inequality exactly {x : x sd2 Ans1};
// - no hyphen-minus stands in what is shown (Eq and the stacked texts), and no zero is signed;
// - the answer has at most two decimals;
// - every stacked fraction of whole numbers, and k over a in a stacked kx/a, is proper and in
//   lowest terms.
// *width, when given, receives where the drawn question ends.
QString fractionQuestionFault(const SumRecord& q, plb::TextMeasurer& m, const FractionCheck& check,
                              double* width = nullptr);

// A text written with a middle dot for each blank, as worked examples are easiest to read.
inline QString fromDots(const QString& dotted)
{
    QString t = dotted;
    t.replace(QChar(0x00B7), QLatin1Char(' '));
    return t;
}

// Widths that tell the design fonts apart, so that a test sees which font a maker measured in:
// 9.25 a character in Helvetica 16 bold (the question line), 7 in Helvetica 12 bold (the stacked
// rows), 6.5 in Times 12 bold, and 1000 in any other font, which no layout survives.
class FontWidthMeasurer : public plb::TextMeasurer {
public:
    static constexpr double Line = 9.25, Rows = 7, Times = 6.5;
    double textWidth(const QString& text, const plb::FontStyle& style) override;
};

// Remembers the widths another measurer gave, so that long runs measure each text once.
class CachedMeasurer : public plb::TextMeasurer {
public:
    explicit CachedMeasurer(plb::TextMeasurer& measurer) : measurer_(measurer) {}
    double textWidth(const QString& text, const plb::FontStyle& style) override;

private:
    plb::TextMeasurer& measurer_;
    QHash<QString, double> widths_;
};

} // namespace plbtest
