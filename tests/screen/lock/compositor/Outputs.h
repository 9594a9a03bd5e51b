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
    std::vector<wl_resource*> Bound; // every client's wl_output for it
};

// "800x600,640x480@2" → one output per size, each with its scale after "@" (1 without); an empty
// list when a size is not WIDTHxHEIGHT or a scale not a number.
std::vector<Output> ParseOutputs(const std::string& sizes);

// Between 1 and 4; a whole number unless fractional scales are offered (wl_output has only those).
bool ValidScale(double scale, bool fractional);

void CreateOutputs(wl_display* display, std::vector<Output>& outputs);

// The output a client's wl_output resource stands for.
const Output* OutputFrom(wl_resource* resource);

// Output number index; null when there is none.
Output* OutputAt(int index);

// Sends the output's mode and scale again to every client, closed by done, as after a change.
void AnnounceOutput(const Output& output);
