/*
 * Hands the command line to demarrerprogramme and returns its result as the process's exit code.
 */
#include "core/demarrage.h"

int main(int argc, char** argv) { return demarrerprogramme(argc, argv); }
