#pragma once

#include <string>
#include <vector>
#include <wayland-server-core.h>

// The outputs, each a wl_output global with one mode, named "TEST-1", "TEST-2" and so on. Width and
// Height are logical (what surfaces are configured to); the mode has Scale times as many pixels, and
// wl_output's integer scale is Scale rounded up, as compositors send it beside a fractional scale.
struct Output {
    int Index = 0;
    int Width = 0;
    int Height = 0;
    double Scale = 1.0;
};

// "800x600,640x480" → one output per size; an empty list when a size is not WIDTHxHEIGHT.
std::vector<Output> ParseOutputs(const std::string& sizes);

void CreateOutputs(wl_display* display, std::vector<Output>& outputs);

// The output a client's wl_output resource stands for.
const Output* OutputFrom(wl_resource* resource);
