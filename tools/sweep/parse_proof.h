// The parse proof: for every number of a range and every language, both
// parses of the number's own words give back the number, and only numbers
// whose words match.
#pragma once

// Runs the proof with the options in argv (argv[0] is the mode's name);
// returns the exit status.
int RunParseProof(int argc, char** argv);
