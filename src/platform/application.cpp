#include "platform/application.h"

#include <QApplication>

struct Application::Impl {
    Impl(int& argc, char** argv) : app(argc, argv) {}
    QApplication app;
};

Application::Application(int& argc, char** argv) : impl(std::make_unique<Impl>(argc, argv)) {
    QApplication::setApplicationName("Quadrivel");
}
Application::~Application() = default;
int Application::executer() {
    return QApplication::exec();
}
