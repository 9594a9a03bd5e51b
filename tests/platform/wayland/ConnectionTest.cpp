/*
 * Tests Connection against an in-process compositor. Each test sets up the server side through
 * compositor_.Run and adopts a client socket from it. It then checks how globals are listed,
 * bound, followed as they come and go, dispatched without blocking and reported once closed.
 * boundVersions is filled by the server's bind handler and cleared in SetUp. This lets a test
 * compare the version the server saw with the client proxy's version.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <poll.h>
#include <wayland-client.h>
#include <wayland-server.h>

#include "InProcessCompositor.h"
#include "platform/wayland/Connection.h"

namespace mironea::wayland {
namespace {

// The version each client bound an output at, as the server saw it.
std::vector<int> boundVersions;

// The bind handler records the version and creates the resource at it, so the client's bind is
// answered.
void BindOutput(wl_client* client, void*, std::uint32_t version, std::uint32_t id)
{
    boundVersions.push_back(static_cast<int>(version));
    wl_resource_create(client, &wl_output_interface, static_cast<int>(version), id);
}

wl_global* OfferOutput(wl_display* display, int version)
{
    // The global carries no data, and BindOutput handles its binds.
    return wl_global_create(display, &wl_output_interface, version, nullptr, &BindOutput);
}

class ConnectionTest : public testing::Test {
protected:
    void SetUp() override { boundVersions.clear(); }

    std::unique_ptr<Connection> Connect()
    {
        // Adopt takes the client end of the compositor's socket. On failure the error is printed
        // and null is returned, so callers ASSERT on the result.
        std::string error;
        auto connection = Connection::Adopt(compositor_.ConnectClient(), &error);
        EXPECT_TRUE(connection) << error;
        return connection;
    }

    // Waits (bounded) until the compositor has written something, then handles it.
    static void DispatchWhenReadable(Connection& connection)
    {
        // The 10 s bound makes a compositor that sends nothing fail the test instead of hanging
        // it. Dispatch runs only once the socket is readable.
        pollfd readable{.fd = connection.Fd(), .events = POLLIN, .revents = 0};
        ASSERT_GT(poll(&readable, 1, 10000), 0) << "the compositor sent nothing";
        ASSERT_TRUE(connection.Dispatch());
    }

    test::InProcessCompositor compositor_;
};

TEST_F(ConnectionTest, ListsTheGlobalsOfAnInterfaceInTheOrderOffered)
{
    compositor_.Run([](wl_display* display) {
        OfferOutput(display, 4);
        // The seat has no bind handler. It is only listed and is never bound.
        wl_global_create(display, &wl_seat_interface, 7, nullptr, nullptr);
        OfferOutput(display, 2);
    });
    auto connection = Connect();
    ASSERT_TRUE(connection);

    auto outputs = connection->Globals("wl_output");
    ASSERT_EQ(outputs.size(), 2u);
    EXPECT_EQ(outputs[0].Version, 4u);
    EXPECT_EQ(outputs[1].Version, 2u);
    // Names increase in the order the globals were offered.
    EXPECT_LT(outputs[0].Name, outputs[1].Name);
    ASSERT_EQ(connection->Globals("wl_seat").size(), 1u);
    EXPECT_EQ(connection->Globals("wl_seat")[0].Version, 7u);
    EXPECT_TRUE(connection->Globals("zwlr_layer_shell_v1").empty());
}

TEST_F(ConnectionTest, BindsAtTheLowerOfTheOfferedAndTheWantedVersion)
{
    struct Case {
        int offered;
        std::uint32_t wanted;
        int bound;
    };
    // Each case lists the offered, wanted and bound versions, where bound is the lower of the
    // first two.
    const Case cases[] = {{4, 2, 2}, {2, 4, 2}, {3, 3, 3}};
    for (const Case& c : cases) {
        boundVersions.clear();
        // Each case adds a new output while earlier ones remain, so outputs.back() is the one just
        // offered.
        compositor_.Run([&](wl_display* display) { OfferOutput(display, c.offered); });
        auto connection = Connect();
        ASSERT_TRUE(connection);
        auto outputs = connection->Globals("wl_output");
        auto* output = connection->Bind<wl_output>(outputs.back(), wl_output_interface, c.wanted);
        ASSERT_NE(output, nullptr);
        EXPECT_EQ(wl_proxy_get_version(reinterpret_cast<wl_proxy*>(output)), static_cast<std::uint32_t>(c.bound));
        // The round trip makes the server handle the bind, so boundVersions holds it by the next
        // check.
        ASSERT_TRUE(connection->Roundtrip());
        EXPECT_EQ(boundVersions, std::vector<int>{c.bound}) << "offered " << c.offered << ", wanted " << c.wanted;
        wl_output_destroy(output);
    }
}

TEST_F(ConnectionTest, FollowsGlobalsThatComeAndGoAfterOpening)
{
    wl_global* first = nullptr;
    compositor_.Run([&](wl_display* display) { first = OfferOutput(display, 3); });
    auto connection = Connect();
    ASSERT_TRUE(connection);
    std::vector<std::string> seen;
    // The callbacks are set after connecting, so only changes made from here on are recorded.
    connection->OnGlobalAdded([&](const Global& g) { seen.push_back("+" + g.Interface); });
    connection->OnGlobalRemoved([&](const Global& g) { seen.push_back("-" + g.Interface); });

    compositor_.Run([](wl_display* display) { OfferOutput(display, 3); });
    DispatchWhenReadable(*connection);
    EXPECT_EQ(connection->Globals("wl_output").size(), 2u);

    // Destroying the first global makes the server announce its removal to the client.
    compositor_.Run([&](wl_display*) { wl_global_destroy(first); });
    DispatchWhenReadable(*connection);
    EXPECT_EQ(connection->Globals("wl_output").size(), 1u);
    EXPECT_EQ(seen, (std::vector<std::string>{"+wl_output", "-wl_output"}));
}

TEST_F(ConnectionTest, DispatchReturnsAtOnceWhenNothingWaits)
{
    auto connection = Connect();
    ASSERT_TRUE(connection);
    // Nothing was sent: a blocking read would hang here until the test's time limit.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(connection->Dispatch());
}

TEST_F(ConnectionTest, ReportsAConnectionTheCompositorClosed)
{
    auto connection = Connect();
    ASSERT_TRUE(connection);
    // The server closes every client. The socket turns readable, and both Dispatch and Roundtrip
    // must then report false.
    compositor_.Run([](wl_display* display) { wl_display_destroy_clients(display); });
    pollfd readable{.fd = connection->Fd(), .events = POLLIN, .revents = 0};
    ASSERT_GT(poll(&readable, 1, 10000), 0);
    EXPECT_FALSE(connection->Dispatch());
    EXPECT_FALSE(connection->Roundtrip());
}

TEST(ConnectionOpen, SaysWhyWhenNoCompositorAnswers)
{
    // WAYLAND_DISPLAY names a socket no compositor listens on. Open must return null and explain
    // why.
    setenv("WAYLAND_DISPLAY", "mironea-no-such-compositor", 1);
    std::string error;
    EXPECT_EQ(Connection::Open(&error), nullptr);
    EXPECT_NE(error.find("no Wayland compositor"), std::string::npos) << error;
}

} // namespace
} // namespace mironea::wayland
