#pragma once
// The balance page's controls driven by its state: after every move or hover the whole scene is
// drawn again from one BalanceScene, so the page can never show a beam the weights do not call
// for. The handlers are bound by the labels' own names, in loops over the rows and slots.

#include <array>

#include "platform/bindings.h"
#include "platform/controls.h"
#include "pages/revision/balancemodel.h"

class BalanceView {
public:
    // Binds the MouseDown and MouseUp of every one and ground slot, and the '?' hint.
    void bind(plb::Bindings& b);
    void attach(const plb::BuiltControls& c);
    // Draws the scene whole.
    void render();

    const balance::BalanceScene& scene() const { return scene_; }

private:
    struct Weight {
        plb::StaticText label;
        plb::RectangleControl square;
        void show(bool on);
    };
    void attachWeight(const plb::BuiltControls& c, Weight& w, const QString& key);

    balance::BalanceScene scene_;
    const plb::BuiltControls* controls_ = nullptr;
    // Per tilt (level, left up, left down): the beam with its four lines, and the x weight.
    std::array<std::array<plb::LineControl, 5>, 3> beams_;
    std::array<Weight, 3> xWeights_;
    // Per side, tilt and column (index 0 unused).
    std::array<std::array<std::array<Weight, 6>, 3>, 2> weights_;
    std::array<std::array<Weight, 6>, 2> slots_;
    std::vector<plb::StaticText> solution_;   // all but the '?' and its prompt
    plb::StaticText mark_, markPrompt_, status_, minus17_, minus18_;
};
