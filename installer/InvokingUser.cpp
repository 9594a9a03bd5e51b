// The user who started the setup program through sudo: their files must not end up owned by root.
#include "installer/InvokingUser.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace mironea::installer {

std::optional<InvokingUser> SudoInvoker()
{
    const char* text = std::getenv("SUDO_UID");
    if (!text || ::geteuid() != 0)
        return std::nullopt;
    uid_t uid = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, uid);
    if (error != std::errc{} || stop != end || stop == text || uid == 0)
        return std::nullopt;
    const passwd* entry = ::getpwuid(uid);
    if (!entry || !entry->pw_dir || entry->pw_dir[0] != '/')
        return std::nullopt;
    return InvokingUser{uid, entry->pw_gid, entry->pw_dir};
}

ActingAs::ActingAs(const std::optional<InvokingUser>& user)
    : uid_(::geteuid())
    , gid_(::getegid())
{
    if (!user)
        return;
    switched_ = true;
    // Root's own groups must not open doors the user has not got.
    groups_.resize(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    if (::getgroups(static_cast<int>(groups_.size()), groups_.data()) < 0)
        groups_.clear();
    ok_ = ::setgroups(1, &user->Gid) == 0 && ::setegid(user->Gid) == 0 && ::seteuid(user->Uid) == 0;
}

ActingAs::~ActingAs()
{
    if (!switched_)
        return;
    // Back to root first: only root may take the group back.
    [[maybe_unused]] const int uidRestored = ::seteuid(uid_);
    [[maybe_unused]] const int gidRestored = ::setegid(gid_);
    [[maybe_unused]] const int groupsRestored = ::setgroups(groups_.size(), groups_.data());
}

} // namespace mironea::installer
