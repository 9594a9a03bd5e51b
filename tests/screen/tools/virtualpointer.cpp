// A pointer device for a headless wlroots compositor, which has none: while it runs the seat has a
// pointer, so the compositor's own commands (swaymsg seat … cursor set) move it and clients see
// the moves. Prints "ready" once the device exists; ends when its standard input closes.
#include <cstdio>
#include <iostream>
#include <string>

#include <wayland-client.h>

#include "platform/wayland/Connection.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

using mironea::wayland::Connection;

int main()
{
    std::string error;
    auto connection = Connection::Open(&error);
    if (!connection) {
        std::cerr << "virtualpointer: " << error << '\n';
        return 1;
    }
    auto managers = connection->Globals(zwlr_virtual_pointer_manager_v1_interface.name);
    if (managers.empty()) {
        std::cerr << "virtualpointer: the compositor offers no virtual pointers\n";
        return 1;
    }
    auto* manager = connection->Bind<zwlr_virtual_pointer_manager_v1>(managers.front(),
                                                                      zwlr_virtual_pointer_manager_v1_interface, 1);
    auto* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, nullptr);
    if (!connection->Roundtrip())
        return 1;
    std::cout << "ready" << std::endl;
    for (std::string line; std::getline(std::cin, line);) {
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(manager);
    connection->Roundtrip();
    return 0;
}
