// The user's own folder: made whole where the user's documents are, and owned by the user under sudo.
#include "SetupFixture.h"

#include "installer/Install.h"
#include "platform/folders/Folders.h"

#include <pwd.h>
#include <unistd.h>

using namespace mironea::installer::test;

class SetupUserFolderTest : public SetupFolders {
    Q_OBJECT

private slots:
    void aMissingUserDataFolderIsCreatedWhole()
    {
        QVERIFY(!fs::exists(home_ / "Documents"));
        QCOMPARE(Press(&TForm1::ButtonInst).Status, 0);
        QVERIFY(fs::is_regular_file(home_ / "Documents/Kuorte/MironeaData/追加する言葉.txt"));
    }

    void theUserDataFolderFollowsTheUsersDocumentsFolder()
    {
        Write(home_ / ".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/書類\"\n");
        QCOMPARE(Press(&TForm1::ButtonInst).Status, 0);
        QVERIFY(fs::is_regular_file(home_ / "書類/Kuorte/MironeaData/追加する言葉.txt"));
    }

    // Under sudo the user's folder and seed belong to the user, and a link the user placed there
    // cannot send root's write elsewhere.
    void underSudoTheUsersFilesBelongToTheUser()
    {
        if (::geteuid() != 0)
            QSKIP("needs root");
        const passwd* nobody = ::getpwnam("nobody");
        QVERIFY(nobody);
        fs::permissions(top_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        QCOMPARE(::chown(home_.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
        const mironea::installer::InvokingUser user{nobody->pw_uid, nobody->pw_gid, home_.string()};
        const fs::path userData = mironea::folders::UserDataFolderIn(home_.string());

        const auto failures = mironea::installer::Install({dist_, system_, userData, user});
        QVERIFY(failures.empty());
        for (const fs::path& made :
            {home_ / "Documents", home_ / "Documents/Kuorte", userData, userData / "追加する言葉.txt"}) {
            struct stat info { };
            QCOMPARE(::stat(made.c_str(), &info), 0);
            QCOMPARE(info.st_uid, nobody->pw_uid);
        }
        struct stat program { };
        QCOMPARE(::stat((system_ / "Mironea.scr").c_str(), &program), 0);
        QCOMPARE(program.st_uid, uid_t(0));
        QCOMPARE(::geteuid(), uid_t(0)); // root again afterwards

        // Open to root's group too: root's groups are not the user's.
        const fs::path guarded = top_ / "root-only";
        fs::create_directory(guarded);
        QCOMPARE(::chown(guarded.c_str(), 0, 0), 0);
        fs::permissions(guarded, fs::perms::owner_all | fs::perms::group_all);
        fs::remove_all(userData);
        fs::create_directory_symlink(guarded, userData);
        const auto redirected = mironea::installer::Install({dist_, system_, userData, user});
        QCOMPARE(redirected.size(), std::size_t(1));
        QVERIFY(fs::is_empty(guarded));
    }
};

QTEST_MAIN(SetupUserFolderTest)
#include "SetupUserFolderTest.moc"
