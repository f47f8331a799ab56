// The floor: a minimal Qt Widgets program, one window with one line of text,
// that ends as soon as the window is shown.
#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel fenetre("Quadrivel");
    fenetre.resize(640, 480);
    fenetre.show();
    QTimer::singleShot(0, &application, &QApplication::quit);
    return application.exec();
}
