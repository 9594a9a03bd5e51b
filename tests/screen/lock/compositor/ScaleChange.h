#pragma once

#include <string>

// "1 2": output 1's scale becomes 2, its logical size kept. Its mode and wl_output scale are sent
// again, closed by done, and then every surface on it that has a fractional scale is told the new
// one. False for an unknown output or a scale the outputs could not have had at the start.
bool ChangeScale(const std::string& outputAndScale);
