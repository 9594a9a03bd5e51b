// Turns password mode on in a user data folder the way the settings dialog does it:
//   setpassword FOLDER PASSWORD    registers PASSWORD in the hashed form and writes "PassWord"/"Use"=1
#include "platform/profile/Profile.h"
#include "screensaver/settings/PasswordRegistration.h"
#include "screensaver/settings/SettingsFiles.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: setpassword FOLDER PASSWORD\n");
        return 2;
    }
    std::string error;
    if (!mironea::settings::RegisterPassword(argv[1], argv[2], &error)) {
        std::fprintf(stderr, "setpassword: %s\n", error.c_str());
        return 1;
    }
    mironea::profile::Profile ini(mironea::settings::SetteiIniPath(argv[1]));
    if (!ini.WriteInteger("PassWord", "Use", 1, &error)) {
        std::fprintf(stderr, "setpassword: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
