#include "help/mainhelp.h"

#include "help/helptexts.h"

using namespace plb;
using helprules::HelpPanel;

namespace {

const QString Sys = QStringLiteral("System");
const QString Helv = QStringLiteral("Helvetica");
const QString Arial = QStringLiteral("Arial");
const QColor Blue(24, 34, 205);
const QColor Navy(0, 0, 128);
const QColor DescriptionBlue(0, 64, 128);
const QColor TypePurple(172, 16, 229);
const QColor PanelFill(161, 219, 214);

const QString IllustrationOnly = QStringLiteral("This button is for illustration only.");
const QString SeeNotes = QStringLiteral("This button is for illustration only. Click to see notes.");
const QString BoxNotes = QStringLiteral("This checkbox is for illustration only. Click to see notes.");

// Every control but the Close button and the panel itself lies on one tab page.
enum Tab { Tutorial, Practice, Help, Awards, Support };

ControlSpec onTab(ControlSpec s, Tab tab)
{
    return s.in(QStringLiteral("TabPanel1"), tab);
}

ControlSpec typeBox(const char* name, int left)
{
    return onTab(checkBox(QString::fromLatin1(name), left, 225, 15, 15).fontOf(Arial, 12).disabled().tip(BoxNotes), Practice);
}

ControlSpec numberLabel(const char* name, int left, const char* number)
{
    return onTab(staticText(QString::fromLatin1(name), left, 240, 15, 15, QString::fromLatin1(number))
                     .fontOf(Helv, 12, true).colour(helprules::DesignNumberGrey), Practice);
}

ControlSpec picture(const char* name, int left, int top, const char* pictureName)
{
    return onTab(imageWell(QString::fromLatin1(name), -1, left, top, 32, 32, QString::fromLatin1(pictureName)), Awards);
}

} // namespace

WindowDesign MainHelp::design() const
{
    return WindowDesign(QStringLiteral("Pellumbrastine Help"), 600, 450);
}

std::vector<ControlSpec> MainHelp::controlTable() const
{
    return {
        pushButton("PushButton1", 515, 418, 69, 20, QStringLiteral("Close")).fontOf(Sys, 12).cancelButton(),
        tabPanel("TabPanel1", 21, 10, 559, 405, {QStringLiteral("Tutorial"), QStringLiteral("Practice"), QStringLiteral("Help"), QStringLiteral("Awards"), QStringLiteral("Support")}).fontOf(Sys, 12),
        onTab(staticText("StaticText1", 36, 50, 537, 362, helptexts::practice()).fontOf(Helv, 12).multi(), Practice),
        onTab(rectangle("Rectangle1", 57, 128, 143, 126).fill(PanelFill).border(1, Qt::black), Practice),
        onTab(radioButton("RadioButton1", 64, 180, 18, 18).fontOf(Arial, 12).tip(SeeNotes), Practice),
        onTab(radioButton("RadioButton2", 64, 206, 18, 18).fontOf(Arial, 12).tip(SeeNotes), Practice),
        onTab(staticText("StaticText10", 70, 128, 115, 28, QStringLiteral("Select Level:")).fontOf(Helv, 14, true).colour(Blue), Practice),
        onTab(staticText("StaticText12", 90, 205, 86, 19, QStringLiteral("Challenging")).fontOf(Helv, 12, true).colour(helprules::DesignLevelGrey), Practice),
        typeBox("CheckBox1", 83),
        typeBox("CheckBox2", 105),
        typeBox("CheckBox3", 127),
        typeBox("CheckBox4", 149),
        typeBox("CheckBox5", 171),
        onTab(staticText("StaticText3", 90, 155, 73, 19, QStringLiteral("Easy")).fontOf(Helv, 12, true).colour(helprules::DesignLevelGrey), Practice),
        onTab(staticText("StaticText11", 90, 179, 73, 19, QStringLiteral("Average")).fontOf(Helv, 12, true).colour(helprules::DesignLevelGrey), Practice),
        onTab(staticText("StaticText4", 209, 137, 316, 139, helprules::NothingSelected).fontOf(Helv, 12).multi().colour(DescriptionBlue), Practice),
        onTab(pushButton("StartButton", 223, 345, 98, 20, QStringLiteral("Practise Now")).fontOf(Sys, 12).defaultButton().tip(IllustrationOnly), Practice),
        numberLabel("StaticText13", 87, "1"),
        numberLabel("StaticText14", 109, "2"),
        numberLabel("StaticText15", 131, "3"),
        numberLabel("StaticText16", 153, "4"),
        numberLabel("StaticText18", 175, "5"),
        onTab(staticText("StaticText17", 57, 259, 141, 28).fontOf(Helv, 11).centred().multi().colour(TypePurple), Practice),
        onTab(popupMenu("PopupMenu1", 59, 260, 140, 20, {QStringLiteral("With Simple Fractions"), QStringLiteral("Without Fractions")}).fontOf(Sys, 10).hidden().tip(QStringLiteral("This is for illustration only.")), Practice),
        onTab(pushButton("PushButton3", 79, 345, 89, 20, QStringLiteral("2 Players")).fontOf(Sys, 12).tip(QStringLiteral("This button is for illustration only. Click the button on the main window if 2 persons are using this program to compete against each other.")), Practice),
        onTab(staticText("StaticText6", 211, 241, 351, 39, helptexts::inequalityNote()).fontOf(Sys, 12).multi(), Practice),
        onTab(line("Line4", 62, 151, 197, 151), Practice),
        onTab(line("Line5", 61, 198, 196, 198), Practice),
        onTab(line("Line1", 62, 174, 197, 174), Practice),
        onTab(staticText("StaticText2", 35, 50, 517, 356, helptexts::tutorial()).fontOf(Helv, 12).multi(), Tutorial),
        onTab(staticText("StaticText93", 57, 239, 468, 130, helptexts::tutorialSummary()).fontOf(Arial, 12).multi().colour(Navy), Tutorial),
        onTab(pushButton("PushButton2", 121, 205, 76, 20, QStringLiteral("Teach Me")).fontOf(Sys, 12).tip(IllustrationOnly), Tutorial),
        onTab(popupMenu("PopupMenu2", 84, 141, 145, 20, {QStringLiteral("Equations"), QStringLiteral("Inequalities")}).fontOf(Sys, 12), Tutorial),
        onTab(staticText("StaticText7", 36, 50, 500, 330, helptexts::help()).fontOf(Helv, 12).multi(), Help),
        onTab(pushButton("HelpButton", 116, 97, 76, 20, QStringLiteral("Help Me")).fontOf(Sys, 12).tip(IllustrationOnly), Help),
        onTab(staticText("StaticText5", 36, 50, 528, 330, helptexts::support()).fontOf(Helv, 12).multi(), Support),
        onTab(staticText("StaticText59", 40, 50, 529, 37, helptexts::awardsOpening()).fontOf(Helv, 12).multi(), Awards),
        onTab(staticText("StaticText65", 98, 98, 346, 280, helptexts::awards()).fontOf(Helv, 12).multi(), Awards),
        picture("Image10", 461, 97, "star"),
        picture("Image20", 461, 151, "Medal"),
        picture("Image30", 461, 204, "Cup"),
        picture("Image40", 463, 255, "bomb"),
        onTab(radioButton("RadioButton0", 64, 154, 18, 18), Practice),
    };
}

void MainHelp::bindEvents(Bindings& b)
{
    PLB_BIND(b, PushButton1_Action);
    PLB_BIND(b, RadioButton1_MouseExit);
    PLB_BIND(b, RadioButton1_MouseEnter);
    PLB_BIND(b, RadioButton1_Action);
    PLB_BIND(b, RadioButton2_MouseExit);
    PLB_BIND(b, RadioButton2_MouseEnter);
    PLB_BIND(b, RadioButton2_Action);
    PLB_BIND(b, CheckBox1_MouseExit);
    PLB_BIND(b, CheckBox1_MouseEnter);
    PLB_BIND(b, CheckBox1_Action);
    PLB_BIND(b, CheckBox2_Action);
    PLB_BIND(b, CheckBox2_MouseEnter);
    PLB_BIND(b, CheckBox2_MouseExit);
    PLB_BIND(b, CheckBox3_Action);
    PLB_BIND(b, CheckBox3_MouseEnter);
    PLB_BIND(b, CheckBox3_MouseExit);
    PLB_BIND(b, CheckBox4_Action);
    PLB_BIND(b, CheckBox4_MouseEnter);
    PLB_BIND(b, CheckBox4_MouseExit);
    PLB_BIND(b, CheckBox5_MouseExit);
    PLB_BIND(b, CheckBox5_MouseEnter);
    PLB_BIND(b, CheckBox5_Action);
    PLB_BIND(b, RadioButton0_Action);
}

void MainHelp::attach(const BuiltControls& c)
{
    PLB_ATTACH(c, PushButton1);
    PLB_ATTACH(c, TabPanel1);
    PLB_ATTACH(c, RadioButton0);
    PLB_ATTACH(c, RadioButton1);
    PLB_ATTACH(c, RadioButton2);
    PLB_ATTACH(c, StaticText3);
    PLB_ATTACH(c, StaticText11);
    PLB_ATTACH(c, StaticText12);
    PLB_ATTACH(c, CheckBox1);
    PLB_ATTACH(c, CheckBox2);
    PLB_ATTACH(c, CheckBox3);
    PLB_ATTACH(c, CheckBox4);
    PLB_ATTACH(c, CheckBox5);
    PLB_ATTACH(c, StaticText13);
    PLB_ATTACH(c, StaticText14);
    PLB_ATTACH(c, StaticText15);
    PLB_ATTACH(c, StaticText16);
    PLB_ATTACH(c, StaticText18);
    PLB_ATTACH(c, StaticText17);
    PLB_ATTACH(c, StaticText4);
    PLB_ATTACH(c, PopupMenu1);
    PLB_ATTACH(c, PopupMenu2);
    PLB_ATTACH(c, StartButton);
}

// ---- The option panel: read the controls, apply a rule, write back what changed ----------------

HelpPanel MainHelp::readPanel() const
{
    const RadioButton levels[] = {RadioButton0, RadioButton1, RadioButton2};
    const StaticText levelLabels[] = {StaticText3, StaticText11, StaticText12};
    const CheckBox boxes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5};
    const StaticText numbers[] = {StaticText13, StaticText14, StaticText15, StaticText16, StaticText18};

    HelpPanel h;
    auto& p = h.panel;
    for (int l = 1; l <= 3; ++l) {
        if (p.level == 0 && levels[l - 1].value())
            p.level = l;
        p.levelEnabled[l] = levels[l - 1].enabled();
        p.levelColour[l] = levelLabels[l - 1].textColour();
    }
    for (int i = 1; i <= 5; ++i) {
        p.boxes.ticked[i] = boxes[i - 1].value();
        p.boxes.enabled[i] = boxes[i - 1].enabled();
        p.numberColour[i] = numbers[i - 1].textColour();
    }
    p.typeLabel = StaticText17.text();
    p.fractionsShown = PopupMenu1.visible();
    h.description = StaticText4.text();
    return h;
}

void MainHelp::writePanel(const HelpPanel& h)
{
    StaticText levelLabels[] = {StaticText3, StaticText11, StaticText12};
    CheckBox boxes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5};
    StaticText numbers[] = {StaticText13, StaticText14, StaticText15, StaticText16, StaticText18};
    const HelpPanel was = readPanel();
    const auto& p = h.panel;

    for (int l = 1; l <= 3; ++l)
        if (p.levelColour[l] != was.panel.levelColour[l])
            levelLabels[l - 1].setTextColour(p.levelColour[l]);
    for (int i = 1; i <= 5; ++i) {
        if (p.boxes.ticked[i] != was.panel.boxes.ticked[i])
            boxes[i - 1].setValue(p.boxes.ticked[i]);
        if (p.boxes.enabled[i] != was.panel.boxes.enabled[i])
            boxes[i - 1].setEnabled(p.boxes.enabled[i]);
        if (p.numberColour[i] != was.panel.numberColour[i])
            numbers[i - 1].setTextColour(p.numberColour[i]);
    }
    if (p.typeLabel != was.panel.typeLabel)
        StaticText17.setText(p.typeLabel);
    if (p.fractionsShown != was.panel.fractionsShown)
        PopupMenu1.setVisible(p.fractionsShown);
    if (h.description != was.description)
        StaticText4.setText(h.description);
}

template <class Rule> void MainHelp::apply(Rule rule)
{
    writePanel(rule(readPanel()));
}

void MainHelp::PushButton1_Action() { closeWindow(); }

void MainHelp::RadioButton0_Action() { apply([](HelpPanel p) { return helprules::chooseLevel(p, 1); }); }
void MainHelp::RadioButton1_Action() { apply([](HelpPanel p) { return helprules::chooseLevel(p, 2); }); }
void MainHelp::RadioButton2_Action() { apply([](HelpPanel p) { return helprules::chooseLevel(p, 3); }); }
void MainHelp::RadioButton1_MouseEnter() { apply([](HelpPanel p) { return helprules::enterLevel(p, 2); }); }
void MainHelp::RadioButton2_MouseEnter() { apply([](HelpPanel p) { return helprules::enterLevel(p, 3); }); }
void MainHelp::RadioButton1_MouseExit() { apply([](HelpPanel p) { return helprules::leaveLevel(p, 2); }); }
void MainHelp::RadioButton2_MouseExit() { apply([](HelpPanel p) { return helprules::leaveLevel(p, 3); }); }

void MainHelp::CheckBox1_Action() { apply([](HelpPanel p) { return helprules::clickBox(p, 1); }); }
void MainHelp::CheckBox2_Action() { apply([](HelpPanel p) { return helprules::clickBox(p, 2); }); }
void MainHelp::CheckBox3_Action() { apply([](HelpPanel p) { return helprules::clickBox(p, 3); }); }
void MainHelp::CheckBox4_Action() { apply([](HelpPanel p) { return helprules::clickBox(p, 4); }); }
void MainHelp::CheckBox5_Action() { apply([](HelpPanel p) { return helprules::clickBox(p, 5); }); }
void MainHelp::CheckBox1_MouseEnter() { apply([](HelpPanel p) { return helprules::enterBox(p, 1); }); }
void MainHelp::CheckBox2_MouseEnter() { apply([](HelpPanel p) { return helprules::enterBox(p, 2); }); }
void MainHelp::CheckBox3_MouseEnter() { apply([](HelpPanel p) { return helprules::enterBox(p, 3); }); }
void MainHelp::CheckBox4_MouseEnter() { apply([](HelpPanel p) { return helprules::enterBox(p, 4); }); }
void MainHelp::CheckBox5_MouseEnter() { apply([](HelpPanel p) { return helprules::enterBox(p, 5); }); }
void MainHelp::CheckBox1_MouseExit() { apply([](HelpPanel p) { return helprules::leaveBox(p, 1); }); }
void MainHelp::CheckBox2_MouseExit() { apply([](HelpPanel p) { return helprules::leaveBox(p, 2); }); }
void MainHelp::CheckBox3_MouseExit() { apply([](HelpPanel p) { return helprules::leaveBox(p, 3); }); }
void MainHelp::CheckBox4_MouseExit() { apply([](HelpPanel p) { return helprules::leaveBox(p, 4); }); }
void MainHelp::CheckBox5_MouseExit() { apply([](HelpPanel p) { return helprules::leaveBox(p, 5); }); }
