// The floor: a minimal Qt Widgets program, one window as large as the screen
// with one line of text, that ends as soon as the window has been painted once.
#include <QApplication>
#include <QLabel>
#include <QScreen>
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
    fenetre.resize(application.primaryScreen()->geometry().size());
    fenetre.show();
    return application.exec();
}
