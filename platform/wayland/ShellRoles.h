// The shell the compositor offers for covering outputs: the wlr layer shell where there is one
// (sway, KDE Plasma, Hyprland, labwc), else full-screen xdg toplevels (GNOME).
#pragma once

#include <memory>
#include <string>

#include "platform/wayland/SurfaceRole.h"

struct xdg_wm_base;
struct zwlr_layer_shell_v1;

namespace mironea::wayland {

class Connection;

class ShellRoles {
public:
    // Null, with the reason in *error, when the compositor offers neither shell.
    static std::unique_ptr<ShellRoles> Bind(Connection& connection, std::string* error);
    ~ShellRoles();
    ShellRoles(const ShellRoles&) = delete;
    ShellRoles& operator=(const ShellRoles&) = delete;

    RoleMaker Maker();
    bool LayerShell() const { return layerShell_ != nullptr; }

private:
    ShellRoles() = default;

    zwlr_layer_shell_v1* layerShell_ = nullptr;
    xdg_wm_base* wmBase_ = nullptr;
};

} // namespace mironea::wayland
