/*
 * Keeps the test outputs. ParseOutputs builds them from a size list, and CreateOutputs makes a
 * version 4 wl_output global for each. It also remembers the vector for OutputAt, which is why the
 * globals' pointers into it need it to stay alive and never reallocate. A bind records its
 * resource in Bound and sends geometry, mode, scale, name and done. AnnounceOutput repeats mode,
 * scale and done for every bound resource.
 */
#include "Outputs.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <wayland-server-protocol.h>

namespace {

// Set by CreateOutputs; OutputAt dereferences it, so it needs CreateOutputs to have run.
std::vector<Output>* allOutputs = nullptr;

void Release(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }

const struct wl_output_interface outputRequests = { Release };

// Removes a destroyed resource from its output's Bound, so AnnounceOutput sends only to live ones.
void Unbind(wl_resource* resource)
{
    std::erase(static_cast<Output*>(wl_resource_get_user_data(resource))->Bound, resource);
}

void SendModeAndScale(wl_resource* resource, const Output& output)
{
    // The mode is in pixels: 800x600 at 1.5 becomes 1200x900, refreshing at 60000 mHz. The integer
    // scale is rounded up, so 1.5 is sent as 2.
    wl_output_send_mode(resource, WL_OUTPUT_MODE_CURRENT, static_cast<int>(std::lround(output.Width * output.Scale)),
        static_cast<int>(std::lround(output.Height * output.Scale)), 60000);
    if (wl_resource_get_version(resource) >= WL_OUTPUT_SCALE_SINCE_VERSION)
        wl_output_send_scale(resource, static_cast<int>(std::ceil(output.Scale)));
}

void SendDone(wl_resource* resource)
{
    if (wl_resource_get_version(resource) >= WL_OUTPUT_DONE_SINCE_VERSION)
        wl_output_send_done(resource);
}

void BindOutput(wl_client* client, void* data, uint32_t version, uint32_t id)
{
    auto* output = static_cast<Output*>(data);
    wl_resource* resource = wl_resource_create(client, &wl_output_interface, static_cast<int>(version), id);
    wl_resource_set_implementation(resource, &outputRequests, output, Unbind);
    output->Bound.push_back(resource);
    // Output i is placed at x = i × 10000, so each output has its own position.
    wl_output_send_geometry(resource, output->Index * 10000, 0, 0, 0, WL_OUTPUT_SUBPIXEL_UNKNOWN, "Mironea",
        "Test", WL_OUTPUT_TRANSFORM_NORMAL);
    SendModeAndScale(resource, *output);
    // Index 0 is named TEST-1, index 1 TEST-2.
    if (version >= WL_OUTPUT_NAME_SINCE_VERSION)
        wl_output_send_name(resource, ("TEST-" + std::to_string(output->Index + 1)).c_str());
    SendDone(resource);
}

} // namespace

// "640x480@2" reads 640, then 'x', then 480, then '@', then scale 2. A missing 'x', a size that is
// not positive, a character after the size other than '@', or a bad scale empties the whole
// result. An empty string gives no outputs.
std::vector<Output> ParseOutputs(const std::string& sizes)
{
    std::vector<Output> outputs;
    std::istringstream list(sizes);
    std::string size;
    while (std::getline(list, size, ',')) {
        Output output;
        char separator = 0;
        std::istringstream fields(size);
        if (!(fields >> output.Width >> separator >> output.Height) || separator != 'x' || output.Width <= 0
            || output.Height <= 0)
            return {};
        // Reading a separator succeeds only if characters remain after the size, so a size with
        // nothing after it keeps scale 1.
        if (fields >> separator && (separator != '@' || !(fields >> output.Scale)))
            return {};
        output.Index = static_cast<int>(outputs.size());
        outputs.push_back(output);
    }
    return outputs;
}

// A scale of 2 passes either way. 1.5 passes only when fractional is true; 0.5 and 5 never pass.
bool ValidScale(double scale, bool fractional)
{
    return scale >= 1 && scale <= 4 && (fractional || scale == std::floor(scale));
}

void CreateOutputs(wl_display* display, std::vector<Output>& outputs)
{
    allOutputs = &outputs;
    for (Output& output : outputs)
        wl_global_create(display, &wl_output_interface, 4, &output, BindOutput);
}

const Output* OutputFrom(wl_resource* resource)
{
    return static_cast<const Output*>(wl_resource_get_user_data(resource));
}

Output* OutputAt(int index)
{
    // An index outside the vector returns null instead of reading past it.
    if (index < 0 || index >= static_cast<int>(allOutputs->size()))
        return nullptr;
    return &(*allOutputs)[static_cast<size_t>(index)];
}

void AnnounceOutput(const Output& output)
{
    for (wl_resource* resource : output.Bound) {
        SendModeAndScale(resource, output);
        SendDone(resource);
    }
}
