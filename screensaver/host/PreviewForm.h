// The preview: a fixed picture of the scene, stretched to fill a host's preview box.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace mironea::x11 {
class ChildPictureWindow;
} // namespace mironea::x11

namespace mironea::host {

class TMRNPrvForm {
public:
    TMRNPrvForm();
    ~TMRNPrvForm();

    // The form is a borderless child of PreviewParent at (0, 0), with the box's size.
    // On failure *error says why.
    bool Create(std::uint64_t PreviewParent, std::string* error);
    // Runs until the box goes (status 0) or stopRequested turns true.
    void Run(const volatile int& stopRequested);

private:
    // Image1 stretched to the form's size.
    void FormResize();

    std::unique_ptr<x11::ChildPictureWindow> window_;
};

// Preview mode from start to end; returns the process's exit status.
int RunPreview(std::uint64_t PreviewParent);

} // namespace mironea::host
