/*
 * Builds the page-setup form from a starting QPageLayout and reads it back. The constructor fills
 * a paper list, two orientation buttons and four margin boxes in one unit chosen from the locale,
 * and layout() rebuilds a QPageLayout from whatever the controls hold when it is called. Margins
 * that leave too little paper are shrunk on the way out, so the form itself never changes the
 * starting layout.
 */
#include "platform/pagesetupform.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>

namespace plb {

namespace {

// The papers a school prints on, the usual ones first.
constexpr QPageSize::PageSizeId Papers[] = {
    QPageSize::A4, QPageSize::Letter, QPageSize::Legal, QPageSize::A3, QPageSize::A5,
    QPageSize::B5, QPageSize::Executive, QPageSize::Tabloid,
};

} // namespace

PageSetupForm::PageSetupForm(const QPageLayout& start, QWidget* parent)
    : QDialog(parent),
      unit_(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageLayout::Inch : QPageLayout::Millimeter)
{
    setWindowTitle(tr("Page Setup"));

    paper_ = new QComboBox(this);
    paper_->setObjectName(QStringLiteral("paper"));
    for (QPageSize::PageSizeId id : Papers)
        paper_->addItem(QPageSize::name(id), QVariant::fromValue(QPageSize(id)));
    // The first listed paper equivalent to the starting size is chosen; -1 means none matched.
    int chosen = -1;
    for (int i = 0; i < paper_->count() && chosen < 0; ++i)
        if (paper_->itemData(i).value<QPageSize>().isEquivalentTo(start.pageSize()))
            chosen = i;
    if (chosen < 0) {
        // A paper chosen elsewhere stays on offer as it was.
        paper_->addItem(start.pageSize().name(), QVariant::fromValue(start.pageSize()));
        chosen = paper_->count() - 1;
    }
    paper_->setCurrentIndex(chosen);

    portrait_ = new QRadioButton(tr("Portrait"), this);
    landscape_ = new QRadioButton(tr("Landscape"), this);
    (start.orientation() == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);
    auto* orientation = new QGroupBox(tr("Orientation"), this);
    auto* orientationRow = new QHBoxLayout(orientation);
    orientationRow->addWidget(portrait_);
    orientationRow->addWidget(landscape_);

    const QString suffix = unit_ == QPageLayout::Millimeter ? QStringLiteral(" mm") : QStringLiteral(" in");
    // Margins are read in the form's unit, so a layout stored in points shows here as millimetres
    // or inches.
    const QMarginsF m = start.margins(unit_);
    const double values[4] = {m.left(), m.top(), m.right(), m.bottom()};
    const QString names[4] = {tr("Left:"), tr("Top:"), tr("Right:"), tr("Bottom:")};
    auto* margins = new QGroupBox(tr("Margins"), this);
    auto* marginRows = new QFormLayout(margins);
    for (int side = 0; side < 4; ++side) {
        auto* box = new QDoubleSpinBox(this);
        box->setDecimals(unit_ == QPageLayout::Millimeter ? 1 : 2);
        box->setSingleStep(unit_ == QPageLayout::Millimeter ? 1 : 0.05);
        // Margins beyond 100 mm or 4 in cannot be entered, and setValue below clamps a larger
        // starting margin to that bound.
        box->setRange(0, unit_ == QPageLayout::Millimeter ? 100 : 4);
        box->setSuffix(suffix);
        box->setValue(values[side]);
        margins_[side] = box;
        marginRows->addRow(names[side], box);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* paperRow = new QFormLayout;
    paperRow->addRow(tr("Paper size:"), paper_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(paperRow);
    column->addWidget(orientation);
    column->addWidget(margins);
    column->addWidget(buttons);
}

QPageLayout PageSetupForm::layout() const
{
    const QPageSize size = paper_->currentData().value<QPageSize>();
    double left = margins_[0]->value(), top = margins_[1]->value();
    double right = margins_[2]->value(), bottom = margins_[3]->value();
    // Margins start at zero and are set only after shrinking, because the full paper size they are
    // checked against depends on the chosen size and orientation.
    QPageLayout page(size, landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait,
                     QMarginsF(), unit_);
    // Margins that would leave less than a quarter of the paper are shrunk to leave that much.
    const QSizeF paper = page.fullRect(unit_).size();
    auto shrink = [](double& a, double& b, double length) {
        const double most = length * 0.75;
        if (a + b > most) {
            // Example: A4 portrait is 210 mm wide, so most is 157.5. Margins of 100 and 100 sum to
            // 200, k is 0.7875, and each becomes 78.75, keeping the ratio between the two sides.
            const double k = most / (a + b);
            a *= k;
            b *= k;
        }
    };
    shrink(left, right, paper.width());
    shrink(top, bottom, paper.height());
    page.setMargins(QMarginsF(left, top, right, bottom));
    return page;
}

} // namespace plb
