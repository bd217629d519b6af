/*
 * Declares the help window. Its controls are built from specs, each placed on a tab of TabPanel1
 * by tab index, or inside the Rectangle1 box on the Practice tab. The option panel's radio
 * buttons, check boxes, labels, type name and pop-up are gathered by optionPanel(). Each handler
 * sends them through apply and a helprules function, which reads the state, applies the rule and
 * writes back the changes. The other buttons carry tips and have no actions, except Close.
 */
#pragma once
// The program help window: five tabs that explain the program, and on the Practice tab a working
// copy of the practice window's option panel that names and describes each option as the pupil
// points at it or clicks it. It touches no other window and no session state.

#include "core/palette.h"
#include "rules/help/helprules.h"
#include "windows/help/helptexts.h"
#include "platform/window.h"
#include "rules/practice/optionpanelcontrols.h"

class MainHelp : public plb::Window {
    Q_OBJECT
public:
    // The window is built entirely from the control specs and design below.
    MainHelp();

    // ---- Controls, in creation order ----------------------------------------------------
    PLB_CONTROL(PushButton, PushButton1, pushButton(515, 418, 69, 20, QStringLiteral("Close")).fontOf(System, 12).cancelButton());
    // The captions are in the order of the Tab enum, Tutorial as 0 to Support as 4. onTab passes
    // the enum value as the tab index, so reordering either list moves controls to other tabs.
    PLB_CONTROL(TabPanel, TabPanel1, tabPanel(21, 10, 559, 405, {QStringLiteral("Tutorial"), QStringLiteral("Practice"), QStringLiteral("Help"), QStringLiteral("Awards"), QStringLiteral("Support")}).fontOf(System, 12));
    // The Practice text runs under the option panel; its blank lines leave the panel's rows free.
    PLB_CONTROL(StaticText, StaticText1, onTab(staticText(36, 50, 537, 362, helptexts::practice()).fontOf(Helvetica, 12).multi(), Practice));
    // This is the option panel's box. inPanel names it by the string "Rectangle1", so renaming
    // this control breaks that placement.
    PLB_CONTROL(RectangleControl, Rectangle1, onTab(rectangle(57, 128, 143, 126).fill(palette::HelpPanelFill).border(1, Qt::black), Practice));
    // The level 2 and level 3 buttons, at tops 180 and 206. Level 1 is RadioButton0, created last
    // and placed by onTab.
    PLB_CONTROL(RadioButton, RadioButton1, inPanel(radioButton(64, 180, 18, 18).fontOf(Arial, 12).tip(seeNotes())));
    PLB_CONTROL(RadioButton, RadioButton2, inPanel(radioButton(64, 206, 18, 18).fontOf(Arial, 12).tip(seeNotes())));
    // The panel heading; it is not part of optionPanel().
    PLB_CONTROL(StaticText, StaticText10, inPanel(staticText(70, 128, 115, 28, QStringLiteral("Select Level:")).fontOf(Helvetica, 14, true).colour(palette::Blue)));
    PLB_CONTROL(StaticText, StaticText12, inPanel(staticText(90, 205, 86, 19, QStringLiteral("Challenging")).fontOf(Helvetica, 12, true).colour(palette::DesignLevelGrey)));
    // Boxes 1 to 5 from left to right, matching the number labels StaticText13 to StaticText18
    // below them.
    PLB_CONTROL(CheckBox, CheckBox1, typeBox(83));
    PLB_CONTROL(CheckBox, CheckBox2, typeBox(105));
    PLB_CONTROL(CheckBox, CheckBox3, typeBox(127));
    PLB_CONTROL(CheckBox, CheckBox4, typeBox(149));
    PLB_CONTROL(CheckBox, CheckBox5, typeBox(171));
    // The level labels are grey by design; the rules may restyle them through the panel's label
    // list.
    PLB_CONTROL(StaticText, StaticText3, inPanel(staticText(90, 155, 73, 19, QStringLiteral("Easy")).fontOf(Helvetica, 12, true).colour(palette::DesignLevelGrey)));
    PLB_CONTROL(StaticText, StaticText11, inPanel(staticText(90, 179, 73, 19, QStringLiteral("Average")).fontOf(Helvetica, 12, true).colour(palette::DesignLevelGrey)));
    // The description area starts with helprules::NothingSelected. writePanel replaces its text
    // whenever a rule returns another description.
    PLB_CONTROL(StaticText, StaticText4, onTab(staticText(209, 137, 316, 139, helprules::NothingSelected).fontOf(Helvetica, 12).multi().colour(palette::HelpDescription), Practice));
    // This button has no action; its tip says so.
    PLB_CONTROL(PushButton, StartButton, onTab(pushButton(223, 345, 98, 20, QStringLiteral("Practise Now")).fontOf(System, 12).defaultButton().tip(illustrationOnly()), Practice));
    PLB_CONTROL(StaticText, StaticText13, numberLabel(87, "1"));
    PLB_CONTROL(StaticText, StaticText14, numberLabel(109, "2"));
    PLB_CONTROL(StaticText, StaticText15, numberLabel(131, "3"));
    PLB_CONTROL(StaticText, StaticText16, numberLabel(153, "4"));
    PLB_CONTROL(StaticText, StaticText18, numberLabel(175, "5"));
    // StaticText17 is given no text here; it has the same footprint as PopupMenu1, which starts
    // hidden at almost the same place. Both are passed to optionPanel.
    PLB_CONTROL(StaticText, StaticText17, onTab(staticText(57, 259, 141, 28).fontOf(Helvetica, 11).centred().multi().colour(palette::TypeName), Practice));
    PLB_CONTROL(PopupMenu, PopupMenu1, onTab(popupMenu(59, 260, 140, 20, {QStringLiteral("With Simple Fractions"), QStringLiteral("Without Fractions")}).fontOf(System, 10).hidden().tip(QStringLiteral("This is for illustration only.")), Practice));
    // This button has no handler; it is shown only for its tip.
    PLB_CONTROL(PushButton, PushButton3, onTab(pushButton(79, 345, 89, 20, QStringLiteral("2 Players")).fontOf(System, 12).tip(QStringLiteral("This button is for illustration only. Click the button on the main window if 2 persons are using this program to compete against each other.")), Practice));
    // The inequality note sits at top 241, beside the panel, in rows the Practice text leaves
    // blank.
    PLB_CONTROL(StaticText, StaticText6, onTab(staticText(211, 241, 351, 39, helptexts::inequalityNote()).fontOf(System, 12).multi(), Practice));
    // These three rules run across the panel at 151, 174 and 198, between the Easy, Average and
    // Challenging rows.
    PLB_CONTROL(LineControl, Line4, onTab(line(62, 151, 197, 151), Practice));
    PLB_CONTROL(LineControl, Line5, onTab(line(61, 198, 196, 198), Practice));
    PLB_CONTROL(LineControl, Line1, onTab(line(62, 174, 197, 174), Practice));
    // The Tutorial tab's body, with the summary, Teach Me button and Equations/Inequalities pop-up
    // set into its blank rows.
    PLB_CONTROL(StaticText, StaticText2, onTab(staticText(35, 50, 517, 356, helptexts::tutorial()).fontOf(Helvetica, 12).multi(), Tutorial));
    PLB_CONTROL(StaticText, StaticText93, onTab(staticText(57, 239, 468, 130, helptexts::tutorialSummary()).fontOf(Arial, 12).multi().colour(palette::HelpSummary), Tutorial));
    // This button and HelpButton carry illustrationOnly() tips and have no handlers.
    PLB_CONTROL(PushButton, PushButton2, onTab(pushButton(121, 205, 76, 20, QStringLiteral("Teach Me")).fontOf(System, 12).tip(illustrationOnly()), Tutorial));
    // This pop-up is wired to no handler here.
    PLB_CONTROL(PopupMenu, PopupMenu2, onTab(popupMenu(84, 141, 145, 20, {QStringLiteral("Equations"), QStringLiteral("Inequalities")}).fontOf(System, 12), Tutorial));
    // The Help tab's body.
    PLB_CONTROL(StaticText, StaticText7, onTab(staticText(36, 50, 500, 330, helptexts::help()).fontOf(Helvetica, 12).multi(), Help));
    PLB_CONTROL(PushButton, HelpButton, onTab(pushButton(116, 97, 76, 20, QStringLiteral("Help Me")).fontOf(System, 12).tip(illustrationOnly()), Help));
    // The Support tab's body.
    PLB_CONTROL(StaticText, StaticText5, onTab(staticText(36, 50, 528, 330, helptexts::support()).fontOf(Helvetica, 12).multi(), Support));
    // The Awards tab's opening line above the award text, with the four pictures in a column to
    // the right of it.
    PLB_CONTROL(StaticText, StaticText59, onTab(staticText(40, 50, 529, 37, helptexts::awardsOpening()).fontOf(Helvetica, 12).multi(), Awards));
    PLB_CONTROL(StaticText, StaticText65, onTab(staticText(98, 98, 346, 280, helptexts::awards()).fontOf(Helvetica, 12).multi(), Awards));
    PLB_CONTROL(ImageWell, Image10, picture(461, 97, "star"));
    PLB_CONTROL(ImageWell, Image20, picture(461, 151, "Medal"));
    PLB_CONTROL(ImageWell, Image30, picture(461, 204, "Cup"));
    // The bomb picture sits 2 pixels further right than the other three.
    PLB_CONTROL(ImageWell, Image40, picture(463, 255, "bomb"));
    // Level 1's button is placed on the tab rather than by inPanel. It sits at top 154, in line
    // with the Easy label at 155.
    PLB_CONTROL(RadioButton, RadioButton0, onTab(radioButton(64, 154, 18, 18), Practice));

public slots:
    // ---- Handlers -------------------------------------------------------------------------
    void PushButton1_Action();
    // RadioButton0 to RadioButton2 choose levels 1 to 3.
    void RadioButton0_Action();
    void RadioButton1_Action();
    void RadioButton2_Action();
    // Only the level 2 and level 3 buttons have enter and exit handlers.
    void RadioButton1_MouseEnter();
    void RadioButton1_MouseExit();
    void RadioButton2_MouseEnter();
    void RadioButton2_MouseExit();
    // Clicks on boxes 1 to 5 run clickBox with the matching number.
    void CheckBox1_Action();
    void CheckBox2_Action();
    void CheckBox3_Action();
    void CheckBox4_Action();
    void CheckBox5_Action();
    // Entering and leaving boxes 1 to 5 run enterBox and leaveBox with the matching number.
    void CheckBox1_MouseEnter();
    void CheckBox2_MouseEnter();
    void CheckBox3_MouseEnter();
    void CheckBox4_MouseEnter();
    void CheckBox5_MouseEnter();
    void CheckBox1_MouseExit();
    void CheckBox2_MouseExit();
    void CheckBox3_MouseExit();
    void CheckBox4_MouseExit();
    void CheckBox5_MouseExit();

public:
    // The option panel's controls, for its rules.
    OptionPanelControls optionPanel() const;

protected:
    // The window is titled and 600 by 450 pixels, with no dialog or colour options.
    plb::WindowDesign design() const override;

private:
    // Every control but the Close button and the tab panel lies on one of the tabs.
    enum Tab { Tutorial, Practice, Help, Awards, Support };
    // The tab panel is named by the string "TabPanel1"; the tab is the Tab value as an index.
    static plb::ControlSpec onTab(plb::ControlSpec s, Tab tab) { return s.in(QStringLiteral("TabPanel1"), tab); }
    // The level buttons, their labels and the type boxes lie in the option panel's box.
    static plb::ControlSpec inPanel(plb::ControlSpec s) { return s.in(QStringLiteral("Rectangle1")); }
    // Builds a disabled type box in the panel at top 225.
    static plb::ControlSpec typeBox(int left);
    // Builds a bold grey digit label on the Practice tab at top 240.
    static plb::ControlSpec numberLabel(int left, const char* number);
    // Builds a 32 by 32 image well on the Awards tab, showing the named picture.
    static plb::ControlSpec picture(int left, int top, const char* name);
    // The tip for the buttons that only illustrate.
    static QString illustrationOnly();
    // The tip for the panel controls, whose clicks show notes.
    static QString seeNotes();

    // Pairs optionPanel().read() with StaticText4's text.
    helprules::HelpPanel readPanel() const;
    // Writes only the differences from the present state.
    void writePanel(const helprules::HelpPanel& p);
    // Runs a rule from HelpPanel to HelpPanel between readPanel and writePanel.
    template <class Rule> void apply(Rule rule);
};
