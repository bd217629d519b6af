#pragma once
// The program help window: a tabbed window that explains every option.

#include "platform/window.h"

class MainHelp : public plb::Window {
    Q_OBJECT
protected:
    plb::WindowDesign design() const override;
    std::vector<plb::ControlSpec> controlTable() const override;
};
