/*
 * Starts Qt and shows one empty main window, titled and sized 733 by 550, until the event loop
 * ends.
 */
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Pellumbrastine"));
    w.resize(733, 550);
    w.show();
    return app.exec();
}
