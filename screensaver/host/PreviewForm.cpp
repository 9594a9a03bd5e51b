// The preview: a fixed picture of the scene, stretched to fill a host's preview box.
#include "screensaver/host/PreviewForm.h"

#include <csignal>
#include <iostream>

#include "platform/gfx/JpegFile.h"
#include "platform/gfx/StretchImage.h"
#include "platform/x11/ChildPictureWindow.h"
#include "screensaver/host/PreviewPicture.h"

namespace mironea::host {

namespace {

// Wait returns at least this often, so a stop signal is noticed within about 100 ms even when the
// window gets no events.
constexpr int StopCheckMilliseconds = 100;

// The signal handler only writes this flag; Run reads it between waits.
volatile std::sig_atomic_t stopSignalled = 0;

void OnStopSignal(int)
{
    stopSignalled = 1;
}

} // namespace

TMRNPrvForm::TMRNPrvForm() = default;
TMRNPrvForm::~TMRNPrvForm() = default;

bool TMRNPrvForm::Create(std::uint64_t PreviewParent, std::string* error)
{
    window_ = x11::ChildPictureWindow::Create(static_cast<unsigned long>(PreviewParent), error);
    if (!window_)
        return false;
    // Draws the picture once at the box's size at creation, before any resize arrives.
    FormResize();
    return true;
}

void TMRNPrvForm::FormResize()
{
    const int width = window_->Width();
    const int height = window_->Height();
    std::string error;
    // The decoded picture is then stretched to exactly width × height. If decoding fails, the
    // window keeps whatever it showed and only the error is printed.
    auto Image1 = gfx::DecodeJpegAtLeast(PreviewJpeg, PreviewJpegSize, width, height, &error);
    if (!Image1) {
        std::cerr << "Mironea: " << error << '\n';
        return;
    }
    window_->Show(gfx::StretchImage(*Image1, width, height).Pixels);
}

void TMRNPrvForm::Run(const volatile int& stopRequested)
{
    // The loop ends on a stop signal or when the parent box goes; a resize redraws the picture at
    // the new size.
    while (stopRequested == 0) {
        const auto happening = window_->Wait(StopCheckMilliseconds);
        if (happening == x11::ChildPictureWindow::Happening::Gone)
            return;
        if (happening == x11::ChildPictureWindow::Happening::Resized)
            FormResize();
    }
}

int RunPreview(std::uint64_t PreviewParent)
{
    // SIGTERM and SIGINT only set the flag, so the process leaves Run and returns 0 rather than
    // dying inside a draw.
    struct sigaction action { };
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    TMRNPrvForm form;
    std::string error;
    if (!form.Create(PreviewParent, &error)) {
        std::cerr << "Mironea: " << error << '\n';
        return 1;
    }
    form.Run(stopSignalled);
    return 0;
}

} // namespace mironea::host
