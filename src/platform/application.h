#pragma once
// The application object: one per process, created by main.
#include <functional>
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

// The toolkit's own texts (the file dialog, the buttons of its standard
// dialogs, the context menu of a text box) in French whatever the system's
// language, as the rest of the program speaks. The Application does it at its
// creation; false when the toolkit's French translations are not installed.
bool parlerfrancais();

// What the program does when the system ends it rather than the user: a
// termination or hang-up signal (a logout, a shutdown), the desktop session
// asking its programs to save, or the display's connection broken. It runs on the event loop's
// thread, between two events, never inside a signal handler. The Application listens from its
// creation; tests may call ecouterarretsysteme themselves.
void surarretsysteme(std::function<void()> f);
void ecouterarretsysteme();
