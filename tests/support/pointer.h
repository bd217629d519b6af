#pragma once
// The pupil's pointer on a control, as the window system reports it: onto the control, away
// from it, and a click inside it.

#include <QCoreApplication>
#include <QEnterEvent>
#include <QtTest>

#include "platform/controls.h"

namespace plbtest {

inline void hover(const plb::Control& c)
{
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(c.widget(), &e);
}

inline void leave(const plb::Control& c)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(c.widget(), &e);
}

inline void click(const plb::Control& c)
{
    QTest::mouseClick(c.widget(), Qt::LeftButton, {}, QPoint(5, 5));
}

} // namespace plbtest
