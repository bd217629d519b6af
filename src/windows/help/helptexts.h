#pragma once
// The texts of the help window's tabs. Runs of empty lines leave room for the controls that
// stand on each tab, so the line breaks are part of the layout.

#include <QString>

namespace helptexts {

QString tutorial();          // the Tutorial tab
QString tutorialSummary();   // what the tutorial covers, under the "Teach Me" button
QString practice();          // the Practice tab, around the option panel
QString inequalityNote();    // how to type the signs of an inequality
QString help();              // the Help tab
QString awardsOpening();     // the Awards tab's first line
QString awards();            // the Awards tab, beside the four pictures
QString support();           // the Support tab

} // namespace helptexts
