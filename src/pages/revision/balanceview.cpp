/*
 * Connects the balance page's controls to one BalanceScene. bind registers the mouse handlers by
 * control name, and attach keeps the built controls and looks up each named line, label and square
 * into arrays indexed by side, tilt and column. render then sets every control from the scene: the
 * current tilt's beam, the weights on the pan, the ground slots, the solution and hint texts, and
 * the status. The press test reads controls_, which only attach sets, so until then every press is
 * refused.
 */
#include "pages/revision/balanceview.h"

using namespace balance;

namespace {

// tiltIndex uses the enum's own value as the index into arrays of three, so each Tilt's value must
// stay within 0 to 2.
constexpr Tilt Tilts[] = {Tilt::Level, Tilt::LeftUp, Tilt::LeftDown};
constexpr Side Sides[] = {Side::Left, Side::Right};

int sideIndex(Side s) { return s == Side::Left ? 0 : 1; }
int tiltIndex(Tilt t) { return static_cast<int>(t); }
// Ground slots are labels named by this letter and a column: the left side's column 3 is
// StaticTextG3, the right side's is StaticTextH3.
QChar slotLetter(Side s) { return s == Side::Left ? QLatin1Char('G') : QLatin1Char('H'); }

// A press counts only inside the label's own box: a click on the rim of a weight, where only
// its square lies, does nothing.
bool insideBox(const plb::BuiltControls* controls, const QString& name, int x, int y)
{
    // With no built controls, or no entry by that name, the press is refused. For a 20 by 20 box,
    // (10, 5) counts, while (-1, 5) and (20, 5) do not.
    const plb::BuiltControls::Entry* e = controls ? controls->find(name) : nullptr;
    return e && x >= 0 && y >= 0 && x < e->spec.box.width() && y < e->spec.box.height();
}

} // namespace

void BalanceView::Weight::show(bool on)
{
    label.setVisible(on);
    square.setVisible(on);
}

void BalanceView::bind(plb::Bindings& b)
{
    // Each label of a one, and of a ground slot, is one column of one side; its MouseUp makes
    // the move, whichever row the label stands in (only the labels of the current rows show).
    auto bindMove = [&](const QString& label, Side side, int column, bool takeOff) {
        // The label name is captured by value, so each handler checks its own label's box.
        b.bind(label + QStringLiteral("_MouseDown"),
               plb::Handler(plb::PointQueryHandler([this, label](int x, int y) {
                   return insideBox(controls_, label, x, y);
               })));
        // render runs only when the scene accepts the move; a refused take-off or put-back leaves
        // the page as it is.
        b.bind(label + QStringLiteral("_MouseUp"), plb::Handler(plb::PointHandler([=, this](int, int) {
                   if (takeOff ? scene_.takeOff(side, column) : scene_.putBack(side, column))
                       render();
               })));
    };
    // Each of the two sides and three tilts has its own row of labels, named by rowOf's letter and
    // the column, and each of them takes its weight off.
    for (Side side : Sides)
        for (Tilt tilt : Tilts)
            for (int column = FirstColumn(side); column <= LastColumn(side); ++column)
                bindMove(QStringLiteral("StaticText%1%2").arg(QLatin1Char(rowOf(side, tilt))).arg(column),
                         side, column, true);
    // The ground slots do not depend on tilt: one label per side and column, which puts the weight
    // back.
    for (Side side : Sides)
        for (int column = FirstColumn(side); column <= LastColumn(side); ++column)
            bindMove(QStringLiteral("StaticText%1%2").arg(slotLetter(side)).arg(column), side, column, false);

    // StaticText8 is the '?' mark (mark_ in attach); entering and leaving it only switch the
    // scene's hint and redraw.
    b.bind(QStringLiteral("StaticText8_MouseEnter"), plb::Handler(plb::PlainHandler([this] {
               scene_.enterHint();
               render();
           })));
    b.bind(QStringLiteral("StaticText8_MouseExit"), plb::Handler(plb::PlainHandler([this] {
               scene_.leaveHint();
               render();
           })));
}

void BalanceView::attachWeight(const plb::BuiltControls& c, Weight& w, const QString& key)
{
    // A key such as "G3" yields the pair StaticTextG3 and RectangleG3.
    w.label = c.get<plb::StaticText>(QStringLiteral("StaticText") + key);
    w.square = c.get<plb::RectangleControl>(QStringLiteral("Rectangle") + key);
}

void BalanceView::attach(const plb::BuiltControls& c)
{
    // Only a pointer is kept, so c must outlive this view for as long as presses can arrive.
    controls_ = &c;
    for (Tilt tilt : Tilts) {
        // Each beam is named after the left side's row letter for that tilt: Line<letter> and
        // Line<letter>1 to Line<letter>4 fill the five entries.
        const QChar beam = QLatin1Char(rowOf(Side::Left, tilt));
        auto& lines = beams_[tiltIndex(tilt)];
        lines[0] = c.get<plb::LineControl>(QStringLiteral("Line") + beam);
        for (int i = 1; i <= 4; ++i)
            lines[i] = c.get<plb::LineControl>(QStringLiteral("Line%1%2").arg(beam).arg(i));
        // The x weight is column 1 of the left row. The weight arrays hold six columns with index
        // 0 unused, so columns must stay within 1 to 5.
        attachWeight(c, xWeights_[tiltIndex(tilt)], QStringLiteral("%1%2").arg(beam).arg(1));
        for (Side side : Sides)
            for (int column = FirstColumn(side); column <= LastColumn(side); ++column)
                attachWeight(c, weights_[sideIndex(side)][tiltIndex(tilt)][column],
                             QStringLiteral("%1%2").arg(QLatin1Char(rowOf(side, tilt))).arg(column));
    }
    for (Side side : Sides)
        for (int column = FirstColumn(side); column <= LastColumn(side); ++column)
            attachWeight(c, slots_[sideIndex(side)][column], QStringLiteral("%1%2").arg(slotLetter(side)).arg(column));
    // Clearing first keeps a second attach from adding the solution texts twice.
    solution_.clear();
    for (const char* name : {"StaticText4", "StaticText5", "StaticText6", "StaticText9", "StaticText16",
                             "StaticText17", "StaticText18"})
        solution_.push_back(c.get<plb::StaticText>(QString::fromLatin1(name)));
    mark_ = c.get<plb::StaticText>(QStringLiteral("StaticText8"));
    markPrompt_ = c.get<plb::StaticText>(QStringLiteral("StaticText28"));
    status_ = c.get<plb::StaticText>(QStringLiteral("StaticText7"));
    // StaticText17 and StaticText18 are also in solution_, so they show with the solution and are
    // coloured separately here.
    minus17_ = c.get<plb::StaticText>(QStringLiteral("StaticText17"));
    minus18_ = c.get<plb::StaticText>(QStringLiteral("StaticText18"));
}

void BalanceView::render()
{
    const Balance& b = scene_.balance;
    const Tilt tilt = b.tilt();
    for (Tilt t : Tilts) {
        // Only the scene's current tilt shows its beam and x weight. A one shows only if its tilt
        // is current and the scene puts it on the pan.
        const bool current = t == tilt;
        for (plb::LineControl& line : beams_[tiltIndex(t)])
            line.setVisible(current);
        xWeights_[tiltIndex(t)].show(current);
        for (Side side : Sides)
            for (int column = FirstColumn(side); column <= LastColumn(side); ++column)
                weights_[sideIndex(side)][tiltIndex(t)][column].show(current && b.onPan(side, column));
    }
    for (Side side : Sides)
        for (int column = FirstColumn(side); column <= LastColumn(side); ++column) {
            Weight& slot = slots_[sideIndex(side)][column];
            slot.show(b.inSlot(side, column));
            // A slot shows while its weight is in it, and every slot is refilled with the scene's
            // colour on each redraw.
            slot.square.setFillColour(scene_.slotFill());
        }

    for (plb::StaticText& t : solution_)
        t.setVisible(scene_.solutionShown());
    // While the explanation shows, the '?' stands aside without going: it stays under the
    // pointer, so that the pointer's leaving reaches it.
    mark_.setVisible(scene_.solutionShown());
    if (mark_.label())
        mark_.label()->setPainted(scene_.markShown());
    markPrompt_.setVisible(scene_.markShown());
    minus17_.setTextColour(scene_.minusColour(17));
    minus18_.setTextColour(scene_.minusColour(18));
    // StaticText7 is the status line that statusLineOf names for the page called Revision.
    status_.setText(scene_.status());
}
