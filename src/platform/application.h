#pragma once
// The application object: one per process, created by main.
#include <memory>

class Application {
  public:
    Application(int& argc, char** argv);
    ~Application();
    int executer(); // runs the event loop until the program ends
  private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
