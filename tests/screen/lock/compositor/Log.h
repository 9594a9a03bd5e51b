#pragma once

#include <cstdio>
#include <utility>

// Every line the test reads goes to standard output at once, so it can wait for it.
template<typename... Args>
void Log(const char* format, Args&&... args)
{
    std::printf(format, std::forward<Args>(args)...);
    std::putchar('\n');
    std::fflush(stdout);
}
