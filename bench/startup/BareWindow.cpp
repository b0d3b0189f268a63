// The yardstick of the start-up benchmark: the least a Qt 6 Widgets program
// with a window and a menu bar does to come on screen.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Spiel"));
    menu->addAction(QStringLiteral("&Neu"));
    menu->addAction(QStringLiteral("&Ende"), &app, &QApplication::quit);
    window.setCentralWidget(new QLabel(QStringLiteral("Bare"), &window));
    window.resize(388, 418);
    window.show();
    return app.exec();
}
