// Starts a program that outlives the caller's terminal and is never waited for by the caller.
#pragma once

#include <string>
#include <vector>

namespace mironea::shell {

// Starts argv[0] (searched in PATH when it has no '/') with the rest as its arguments, no shell
// between, in a session of its own, and returns at once; a thread reaps it when it ends. False,
// with a message in error, when it cannot be started.
bool StartProgram(const std::vector<std::string>& argv, std::string* error);

} // namespace mironea::shell
