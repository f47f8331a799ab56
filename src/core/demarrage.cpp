#include "core/demarrage.h"

#include "platform/application.h"

void enregistrerecrans() {}

int demarrerprogramme(int argc, char** argv) {
    Application application(argc, argv);
    enregistrerecrans();
    return application.executer();
}
