// Installing: every file in its place with its mode, again over an earlier installation, onto itself.
#include "SetupFixture.h"

using namespace mironea::installer::test;

// Every slot starts in fresh folders from SetupFolders::init, with HOME and MIRONEA_SYSTEM_DIR
// pointing into them.
class SetupInstallTest : public SetupFolders {
    Q_OBJECT

private slots:
    // Each file's content names its own distribution path, so a file copied to the wrong place
    // fails the comparison.
    void installsEveryFileInPlace()
    {
        const Outcome outcome = Press(&TForm1::ButtonInst);
        QCOMPARE(outcome.Status, 0);
        QVERIFY(outcome.Closed);
        QVERIFY(outcome.Message.startsWith(QString::fromUtf8("Mironeaをインストールしました。\n")));
        const QString program = QString::fromStdString((system_ / "Mironea.scr").string());
        // The success message must give the installed program's full path followed by " /s" and by
        // " /c".
        QVERIFY2(outcome.Message.contains(program + " /s") && outcome.Message.contains(program + " /c"),
            qPrintable(outcome.Message));

        for (const char* name : {"Haikei.jpg", "Katatumuri_0.bmp", "Katatumuri_1.bmp", "leaf.bmp", "MojiIdo.wav",
                 "seikai.wav", "shutudai.wav", "ReadMe.txt"}) {
            const fs::path installed = system_ / "MironeaData" / name;
            QCOMPARE(Read(installed), ContentOf(std::string("MironeaData/") + name));
            // Data files end up 0644; the executables checked below end up 0755.
            QCOMPARE(Mode(installed), mode_t(0644));
        }
        // The notation document comes from the top of the distribution and lands among the data.
        QCOMPARE(Read(system_ / "MironeaData/音声記号列仕様.pdf"), ContentOf("音声記号列仕様.pdf"));
        QVERIFY(!fs::exists(system_ / "音声記号列仕様.pdf"));
        // The words file goes both to the system folder and to the user's data folder under
        // Documents/Kuorte.
        QCOMPARE(Read(system_ / "追加する言葉.txt"), ContentOf("追加する言葉.txt"));
        QCOMPARE(Read(UserData() / "追加する言葉.txt"), ContentOf("追加する言葉.txt"));
        QCOMPARE(Read(system_ / "MironeaSettei.so"), ContentOf("MironeaSettei.so"));
        QCOMPARE(Mode(system_ / "MironeaSettei.so"), mode_t(0644));
        for (const char* executable : {"Mironea.scr", "mironea-say"}) {
            QCOMPARE(Read(system_ / executable), ContentOf(executable));
            QCOMPARE(Mode(system_ / executable), mode_t(0755));
        }
        // Any name starting with a dot below the system folder counts as a leftover temporary
        // file.
        QVERIFY(NoTemporaryFilesUnder(system_));
    }

    // Another user must be able to start what root installed under a strict umask; the user's own
    // folder stays as private as its owner's umask makes it.
    void systemFoldersAreOpenToEveryoneWhateverTheUmask()
    {
        // Under umask 077 new folders would be 0700 and new files 0600; the old mask is put back
        // at once so later slots run as before.
        const mode_t earlier = ::umask(077);
        const Outcome outcome = Press(&TForm1::ButtonInst);
        ::umask(earlier);
        QCOMPARE(outcome.Status, 0);
        for (const fs::path& folder : {top_ / "system", system_, system_ / "MironeaData"})
            QCOMPARE(Mode(folder), mode_t(0755));
        QCOMPARE(Mode(system_ / "Mironea.scr"), mode_t(0755));
        QCOMPARE(Mode(system_ / "MironeaData/Haikei.jpg"), mode_t(0644));
        // The user's data folder, unlike the system side, follows the umask.
        QCOMPARE(Mode(UserData()), mode_t(0700));
        // top_ existed before the install, so its owner-only mode must come through unchanged.
        QVERIFY2(Mode(top_) == 0700, "a folder that was there keeps its mode");
    }

    // Between runs the user edits the words file, a system data file goes stale and the
    // distribution gets a newer program.
    void secondInstallReplacesSystemFilesAndKeepsTheUsersWords()
    {
        QCOMPARE(Press(&TForm1::ButtonInst).Status, 0);
        // The second run must overwrite every system file but keep the user's words.
        Write(UserData() / "追加する言葉.txt", "my own proverbs\n");
        Write(system_ / "MironeaData/leaf.bmp", "stale");
        Write(dist_ / "Mironea.scr", "a newer screensaver");

        const Outcome again = Press(&TForm1::ButtonInst);
        QCOMPARE(again.Status, 0);
        QCOMPARE(Read(UserData() / "追加する言葉.txt"), std::string("my own proverbs\n"));
        QCOMPARE(Read(system_ / "MironeaData/leaf.bmp"), ContentOf("MironeaData/leaf.bmp"));
        QCOMPARE(Read(system_ / "Mironea.scr"), std::string("a newer screensaver"));
    }

    // The running screensaver keeps its file: the new one takes its name, the old one is not rewritten.
    void replacesARunningProgramWithoutWritingIntoIt()
    {
        QCOMPARE(Press(&TForm1::ButtonInst).Status, 0);
        const fs::path running = top_ / "running";
        // The hard link shares the installed file's inode; had the second install written into
        // that file, reading this name would show the new content.
        fs::create_hard_link(system_ / "Mironea.scr", running);
        Write(dist_ / "Mironea.scr", "a newer screensaver");

        QCOMPARE(Press(&TForm1::ButtonInst).Status, 0);
        QCOMPARE(Read(running), ContentOf("Mironea.scr"));
        QCOMPARE(Read(system_ / "Mironea.scr"), std::string("a newer screensaver"));
    }

    // The form exists before the variable changes, so the system folder must be read when the
    // button is pressed.
    void theSystemFolderIsAskedAtInstallTime()
    {
        TForm1 form(dist_.string() + "/");
        const fs::path later = top_ / "elsewhere";
        // Set after the form was built; nothing may appear at the folder from init.
        qputenv("MIRONEA_SYSTEM_DIR", later.c_str());
        QCOMPARE(PressOn(form, &TForm1::ButtonInst).Status, 0);
        QVERIFY(fs::exists(later / "Mironea.scr"));
        QVERIFY(!fs::exists(system_));
    }

    void installingOntoItselfLeavesEveryFileWhole()
    {
        // Distribution and system folder are the same, so each file is copied onto itself and must
        // not come out truncated or empty.
        qputenv("MIRONEA_SYSTEM_DIR", dist_.c_str());
        fs::create_directories(UserData());
        QCOMPARE(Press(&TForm1::ButtonInst).Status, 0);
        QCOMPARE(Read(dist_ / "Mironea.scr"), ContentOf("Mironea.scr"));
        QCOMPARE(Read(dist_ / "MironeaData/Haikei.jpg"), ContentOf("MironeaData/Haikei.jpg"));
    }
};

QTEST_MAIN(SetupInstallTest)
#include "SetupInstallTest.moc"
