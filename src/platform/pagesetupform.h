#pragma once
// The page-setup dialog for a machine where Qt offers none: Qt's own refuses to open unless a
// printer is installed, so printing to a PDF file would never have its paper chosen ahead.
// Paper size, orientation and margins, in millimetres (inches where the locale is American).

#include <QDialog>
#include <QPageLayout>

class QComboBox;
class QDoubleSpinBox;
class QRadioButton;

namespace plb {

class PageSetupForm : public QDialog {
    Q_OBJECT
public:
    explicit PageSetupForm(const QPageLayout& start, QWidget* parent = nullptr);

    // The page as the form shows it now.
    QPageLayout layout() const;

    QComboBox* paper() const { return paper_; }
    QRadioButton* landscape() const { return landscape_; }
    QDoubleSpinBox* margin(int side) const { return margins_[side]; }   // left, top, right, bottom

private:
    QPageLayout::Unit unit_;
    QComboBox* paper_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    QDoubleSpinBox* margins_[4] = {};
};

} // namespace plb
