#pragma once
// The end-of-work summary ("BILAN"): the lessons finished since the last summary
// and their average; shows nothing when none was finished.
#include <string>

void bilansession();

// The summary's text for n lessons finished with these scores in total, the
// pupil's per-lesson status telling how many different lessons he has done.
// Empty when n is 0. The average is rounded to the nearest integer, a half to
// the even neighbour.
std::string textebilan(int n, int totalnotes, const std::string& etatlecons);
