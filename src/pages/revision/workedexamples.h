#pragma once
// The worked examples of the four revision pages that follow the balance, as data: for each
// Continue button its presses (latest first: the control whose visibility says the press is due,
// and the controls it shows), for each '?' mark its explanation and the two labels it recolours
// (or the expansion box it opens), and the control whose visibility tells the page is complete.
// A page keeps no counter: how far the pupil has got is what its controls show.

#include <QColor>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace worked {

inline const QString ContinuePrompt = QStringLiteral("Please click on the Continue button to proceed.");
inline const QString CompletionText =
    QStringLiteral("Congratulations! You have completed the examples on this page.");

// One press of a Continue button: due when `test` is visible; shows `shows`.
struct Press {
    std::string_view test;
    std::array<std::string_view, 6> shows{};
};

struct ContinueButton {
    std::string_view name;
    std::span<const Press> presses;   // latest first, as a press tests them
};

struct HintMark {
    std::string_view name;
    std::string_view explanation;
    std::array<std::string_view, 2> labels{};  // recoloured; empty for an expansion mark
    std::array<std::string_view, 2> box{};     // an expansion box shown while hovered
};

struct WorkedPage {
    std::string_view name;
    std::string_view completionTest;          // visible: leaving a mark writes the completion text
    std::span<const ContinueButton> buttons;  // in the order the pupil meets them
    std::span<const HintMark> hints;
};

// The four pages; nullptr for any other name.
const WorkedPage* workedPage(const QString& name);

// What one press of a Continue button does, worked out from what the page shows: the press due
// (the latest whose test control is visible), the controls it shows and, when it is the button's
// last press, that the button goes, and on the page's last button the completion text.
struct PressEffect {
    int press = 0;                 // 1 for the first press of the button
    std::vector<QString> shows;
    bool hidesButton = false;
    std::optional<QString> status;
};
std::optional<PressEffect> pressEffect(const WorkedPage& page, const ContinueButton& button,
                                       const std::function<bool(const QString&)>& visible);

QString text(std::string_view s);

} // namespace worked
