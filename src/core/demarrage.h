#pragma once
// Creates the application, registers the screens and shows the start-up screen.
int demarrerprogramme(int argc, char** argv);
// Registers every screen of the program in the screen registry.
void enregistrerecrans();
