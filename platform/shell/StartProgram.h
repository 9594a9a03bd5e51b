// Starts a program in a session of its own: one that the caller never waits for, or one it waits for.
#pragma once

#include <string>
#include <vector>

namespace mironea::shell {

// Starts argv[0] (searched in PATH when it has no '/') with the rest as its arguments, no shell
// between, in a session of its own, and returns at once; a thread reaps it when it ends. False,
// with a message in error, when it cannot be started.
bool StartProgram(const std::vector<std::string>& argv, std::string* error);

// Starts argv as StartProgram does and waits for it to end: true when it ends with status 0;
// false, with a message in error, when it cannot be started or ends otherwise. It blocks.
bool RunProgram(const std::vector<std::string>& argv, std::string* error);

} // namespace mironea::shell
