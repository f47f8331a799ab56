#pragma once
// The end-of-work summary ("BILAN"): the lessons finished since the last summary
// and their average; shows nothing when none was finished.
void bilansession();
