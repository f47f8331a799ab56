// The floor: a minimal Qt Widgets program, one window with one line of text,
// that ends as soon as the window has been painted once.
#include <QApplication>
#include <QLabel>
#include <QTimer>

namespace {
class Etiquette : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
};
} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Etiquette fenetre("Quadrivel");
    fenetre.resize(640, 480);
    fenetre.show();
    return application.exec();
}
