#pragma once
// The options of a session that live in the practice window's controls. The question makers,
// the question flow, the Challenging builder, the level text and both windows read them through
// this interface. In the program it reads the controls at each call (Window1Options, in the
// practice window's files); before the window's controls are built, and in tests without that
// window, it is the plain record below.

#include <array>

class PracticeOptions {
public:
    virtual ~PracticeOptions() = default;
    virtual int popupMenu2() const = 0;     // 0 equations, 1 inequalities
    virtual int popupMenu1() const = 0;     // Easy and Average: 0 with simple fractions, 1 without
    virtual bool checkBox(int n) const = 0; // the Challenging types, n = 1 to 5

    bool inequalities() const { return popupMenu2() == 1; }
};

struct PlainPracticeOptions : PracticeOptions {
    int kind = 0;
    int fractions = 0;
    std::array<bool, 6> ticked{};   // index 1 to 5

    int popupMenu2() const override { return kind; }
    int popupMenu1() const override { return fractions; }
    bool checkBox(int n) const override { return n >= 1 && n <= 5 && ticked[n]; }
};
