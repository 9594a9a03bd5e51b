// The user who started the setup program through sudo: their files must not end up owned by root.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace mironea::installer {

struct InvokingUser {
    uid_t Uid = 0;
    gid_t Gid = 0;
    std::string Home;
};

// The user named by SUDO_UID (from the password database) when we run as root on their behalf;
// nothing otherwise.
std::optional<InvokingUser> SudoInvoker();

// While it lives, files are created and checked with the user's identity (effective ids), so a
// link the user placed in their folders cannot lead a root-owned write elsewhere.
class ActingAs {
public:
    explicit ActingAs(const std::optional<InvokingUser>& user);
    ~ActingAs();
    ActingAs(const ActingAs&) = delete;
    ActingAs& operator=(const ActingAs&) = delete;

    // False when the identity could not be taken; nothing must be written then.
    bool Ok() const { return ok_; }

private:
    bool switched_ = false;
    bool ok_ = true;
    uid_t uid_;
    gid_t gid_;
    std::vector<gid_t> groups_;
};

} // namespace mironea::installer
