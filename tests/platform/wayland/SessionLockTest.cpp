// The lock client against the test compositor: one lock surface per output, each configure
// acknowledged before the first buffer, the session given back only when asked, the refused lock
// and the lock left behind by a client that goes away.
#include "LockCompositorProcess.h"
#include "platform/wayland/SessionLock.h"
#include "platform/wayland/SessionLockRole.h"

#include <gtest/gtest.h>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace mironea::wayland {
namespace {

using test::LockCompositorProcess;

// A buffer of one grey, which is all the compositor needs to see on a lock surface.
wl_buffer* GreyBuffer(wl_shm* shm, std::uint32_t width, std::uint32_t height)
{
    // Four bytes per XRGB8888 pixel: 800x600 gives a stride of 3200 and a size of 1,920,000 bytes.
    int stride = static_cast<int>(width) * 4;
    int size = stride * static_cast<int>(height);
    int fd = memfd_create("lock-test-buffer", MFD_CLOEXEC);
    // Gives nullptr when the memfd cannot be created or sized.
    if (fd < 0 || ftruncate(fd, size) != 0)
        return nullptr;
    void* pixels = mmap(nullptr, static_cast<std::size_t>(size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    std::fill_n(static_cast<std::uint32_t*>(pixels), width * height, 0xff808080u);
    munmap(pixels, static_cast<std::size_t>(size));
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, size);
    wl_buffer* buffer = wl_shm_pool_create_buffer(pool, 0, static_cast<int>(width), static_cast<int>(height), stride,
                                                  WL_SHM_FORMAT_XRGB8888);
    // The pool and the descriptor can go at once: by the wl_shm protocol the memory stays while a
    // buffer made from the pool exists.
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

// A client that asks for the lock and shows a grey buffer on each output's lock surface once it is
// configured.
class LockClient {
public:
    // When the connection cannot be opened the client stays empty and the tests stop at Client();
    // Globals(...).at(0) throws when the compositor lacks wl_compositor or wl_shm.
    LockClient()
    {
        std::string error;
        connection_ = Connection::Open(&error);
        if (!connection_)
            return;
        compositor_ = connection_->Bind<wl_compositor>(connection_->Globals("wl_compositor").at(0), wl_compositor_interface, 4);
        shm_ = connection_->Bind<wl_shm>(connection_->Globals("wl_shm").at(0), wl_shm_interface, 1);
        for (const Global& global : connection_->Globals("wl_output"))
            outputs_.push_back(connection_->Bind<wl_output>(global, wl_output_interface, 1));
        // The lock is requested before any surface exists; CoverEveryOutput later gives each
        // output's surface a role on it.
        lock_ = SessionLock::Request(*connection_);
    }

    ~LockClient()
    {
        // The roles go first, then the buffers they may still have attached.
        surfaces_.clear();
        for (wl_buffer* buffer : buffers_)
            wl_buffer_destroy(buffer);
    }

    void CoverEveryOutput()
    {
        for (wl_output* output : outputs_) {
            wl_surface* surface = wl_compositor_create_surface(compositor_);
            SurfaceRole::Events events;
            // Each configure gets a fresh buffer of exactly the configured size, attached, damaged
            // and committed; the test reads the compositor's log to see the ack come before this
            // frame.
            events.Configured = [this, surface](int width, int height) {
                buffers_.push_back(GreyBuffer(shm_, static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)));
                wl_surface_attach(surface, buffers_.back(), 0, 0);
                wl_surface_damage_buffer(surface, 0, 0, width, height);
                wl_surface_commit(surface);
            };
            surfaces_.push_back(std::make_unique<SessionLockRole>(*lock_, surface, output, std::move(events)));
        }
        // The roundtrip makes sure the compositor has the lock surfaces and has sent their first
        // configures.
        connection_->Roundtrip();
    }

    Connection* Client() { return connection_.get(); }
    std::unique_ptr<SessionLock>& Lock() { return lock_; }

private:
    std::unique_ptr<Connection> connection_;
    wl_compositor* compositor_ = nullptr;
    wl_shm* shm_ = nullptr;
    std::vector<wl_output*> outputs_;
    std::unique_ptr<SessionLock> lock_;
    std::vector<std::unique_ptr<SurfaceRole>> surfaces_;
    std::vector<wl_buffer*> buffers_;
};

TEST(SessionLockTest, CoversEachOutputAndGivesTheSessionBackOnlyWhenAsked)
{
    // Three outputs of different sizes, so each frame line shows which output it belongs to:
    // output=1 must be 640x480.
    LockCompositorProcess compositor({ "--outputs", "800x600,640x480,1024x768" });
    ASSERT_TRUE(compositor.Listening());
    LockClient client;
    ASSERT_TRUE(client.Client());
    ASSERT_TRUE(client.Lock());
    client.CoverEveryOutput();
    // The client is passed so its configure events, and with them the buffers, are handled while
    // waiting.
    ASSERT_TRUE(compositor.WaitFor("locked", client.Client()));
    // The roundtrip lets the client take in the locked event before Current is read.
    client.Client()->Roundtrip();
    EXPECT_EQ(client.Lock()->Current(), SessionLock::State::Locked);

    struct Case {
        const char* surface;
        const char* ack;
        const char* frame;
    };
    for (const Case& c : { Case { "lock surface output=0", "ack output=0", "frame output=0 800x600 lit" },
                           Case { "lock surface output=1", "ack output=1", "frame output=1 640x480 lit" },
                           Case { "lock surface output=2", "ack output=2", "frame output=2 1024x768 lit" } }) {
        SCOPED_TRACE(c.surface);
        // Exactly one lock surface per output, none created twice.
        EXPECT_EQ(std::count(compositor.Lines().begin(), compositor.Lines().end(), c.surface), 1);
        EXPECT_LT(compositor.Find(c.ack), compositor.Find(c.frame)) << "a buffer before its configure was acknowledged";
    }
    EXPECT_EQ(compositor.Find("unlocked"), compositor.Lines().size()) << "unlocked before being asked";

    // Current turns Unlocked at once, before the compositor logs "unlocked".
    client.Lock()->Unlock();
    EXPECT_EQ(client.Lock()->Current(), SessionLock::State::Unlocked);
    EXPECT_TRUE(compositor.WaitFor("unlocked"));
    EXPECT_EQ(compositor.Errors(), std::vector<std::string> {});
}

TEST(SessionLockTest, ALockHeldByAnotherIsRefusedAndLetGo)
{
    LockCompositorProcess compositor({ "--held-by-another" });
    ASSERT_TRUE(compositor.Listening());
    {
        LockClient client;
        ASSERT_TRUE(client.Lock());
        // The roundtrip brings the compositor's refusal to the client.
        client.Client()->Roundtrip();
        EXPECT_EQ(client.Lock()->Current(), SessionLock::State::Refused);
        client.Lock()->Unlock();
        // Unlocking a refused lock and then destroying it must leave no protocol error in the log.
        client.Lock().reset();
        client.Client()->Roundtrip();
    }
    EXPECT_TRUE(compositor.WaitFor("lock destroyed"));
    // "lock destroyed" must be the very next line after "lock refused".
    EXPECT_EQ(compositor.Find("lock refused") + 1, compositor.Find("lock destroyed"));
    // An exact match, so "unlocked" or "lock refused" do not count as "locked".
    EXPECT_EQ(compositor.Find("locked"), compositor.Lines().size());
    EXPECT_EQ(compositor.Errors(), std::vector<std::string> {});
}

TEST(SessionLockTest, AClientThatGoesAwayLeavesTheSessionLocked)
{
    LockCompositorProcess compositor({});
    ASSERT_TRUE(compositor.Listening());
    {
        LockClient client;
        ASSERT_TRUE(client.Lock());
        client.CoverEveryOutput();
        ASSERT_TRUE(compositor.WaitFor("locked", client.Client()));
    }
    EXPECT_TRUE(compositor.WaitFor("the locker went away: the session stays locked"));
    EXPECT_EQ(compositor.Find("unlocked"), compositor.Lines().size());
    EXPECT_EQ(compositor.Errors(), std::vector<std::string> {});
}

TEST(SessionLockTest, ACompositorWithoutTheProtocolOffersNoLock)
{
    LockCompositorProcess compositor({ "--no-lock" });
    ASSERT_TRUE(compositor.Listening());
    std::string error;
    auto connection = Connection::Open(&error);
    ASSERT_TRUE(connection) << error;
    EXPECT_FALSE(SessionLock::Offered(*connection));
    // Request gives nullptr when the global is missing instead of a lock that can never be held.
    EXPECT_EQ(SessionLock::Request(*connection), nullptr);
}

} // namespace
} // namespace mironea::wayland
