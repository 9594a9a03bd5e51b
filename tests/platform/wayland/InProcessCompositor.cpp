/*
 * Runs a bare libwayland-server display on a worker thread and lets test code hand it jobs and
 * wait for them. Run queues a job under the mutex, gives it a ticket, wakes the event loop through
 * the eventfd and sleeps until finished_ reaches that ticket. Serve alternates a blocking dispatch
 * with draining the queue, running the jobs, flushing clients and then counting them as finished.
 * The destructor raises stopping_ and wakes the loop so the thread can leave Serve before the
 * display is destroyed.
 */
#include "InProcessCompositor.h"

#include <stdexcept>

#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <wayland-server.h>

namespace mironea::wayland::test {

InProcessCompositor::InProcessCompositor()
    : display_(wl_display_create())
    , wakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (!display_ || wakeFd_ < 0)
        throw std::runtime_error("cannot create a Wayland display");
    wl_event_loop_add_fd(wl_display_get_event_loop(display_), wakeFd_, WL_EVENT_READABLE,
                         [](int fd, std::uint32_t, void*) {
                             eventfd_t count;
                             eventfd_read(fd, &count);
                             return 0;
                         },
                         nullptr);
    thread_ = std::thread([this] { Serve(); });
}

InProcessCompositor::~InProcessCompositor()
{
    stopping_ = true;
    // Without this wake the dispatch, which waits with no timeout, would never return and the join
    // would hang.
    eventfd_write(wakeFd_, 1);
    thread_.join();
    wl_display_destroy_clients(display_);
    wl_display_destroy(display_);
    close(wakeFd_);
}

void InProcessCompositor::Run(const std::function<void(wl_display*)>& job)
{
    std::unique_lock lock(mutex_);
    jobs_.push_back(job);
    unsigned ticket = ++submitted_;
    eventfd_write(wakeFd_, 1);
    // Jobs run in the order they were queued, so once finished_ reaches this ticket this job and
    // every earlier one have run.
    done_.wait(lock, [&] { return finished_ >= ticket; });
}

int InProcessCompositor::ConnectClient()
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("socketpair failed");
    // Capturing ends by reference works because Run returns only after the job has run; the server
    // keeps ends[0] and the caller gets ends[1].
    Run([&](wl_display* display) { wl_client_create(display, ends[0]); });
    return ends[1];
}

void InProcessCompositor::Serve()
{
    wl_event_loop* loop = wl_display_get_event_loop(display_);
    while (!stopping_) {
        wl_event_loop_dispatch(loop, -1);
        std::vector<std::function<void(wl_display*)>> due;
        {
            std::lock_guard lock(mutex_);
            due.swap(jobs_);
        }
        for (auto& job : due)
            job(display_);
        wl_display_flush_clients(display_);
        std::lock_guard lock(mutex_);
        // Counted only after the flush, so a woken caller knows the job's events have already been
        // sent to the clients.
        finished_ += static_cast<unsigned>(due.size());
        done_.notify_all();
    }
}

} // namespace mironea::wayland::test
