// The row for starting by itself: what OK does with the autostart entry and a real mironea-idle,
// what Cancel leaves, the Part's keys kept byte for byte, the notice when the desktop blanks the
// screen first, and the button that hands Mironea to xscreensaver.
#include "DialogFixture.h"

#include "dialog/AutostartEntry.h"
#include "screensaver/settings/IdleProgram.h"
#include "screensaver/settings/IdleStartSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace mironea::settings;
using namespace mironea::settings::test;

namespace {

// mironea-idle as the build made it, where the dialog looks for it: beside the program.
void PlaceIdleProgram(Dialog& d)
{
    // A symlink to the built program in MIRONEA_DIST_DIR, under the name the dialog looks for.
    fs::create_symlink(fs::path(MIRONEA_DIST_DIR) / IdleProgramName, d.program / IdleProgramName);
}

// A process needs its time to take the lock, or to give it up, on a loaded machine.
bool WaitUntilRunning(bool running)
{
    // Polls every 50 ms, for up to 60 s, until RunningIdleProgram reports the wanted state, and
    // returns false on timeout.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (RunningIdleProgram().has_value() != running) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// Ends the test's mironea-idle before the test's folders, its lock among them, go away.
struct EndsIdleProgram {
    // Declared after the Dialog in each test, so it is destroyed first, while the lock's folder
    // still exists.
    ~EndsIdleProgram()
    {
        std::string ignored;
        EndIdleProgram(&ignored);
        if (!WaitUntilRunning(false))
            qWarning("a mironea-idle of the test is still running");
    }
};

// Sets the controls directly rather than clicking, and the dialog reacts to these changes as it
// does to clicks.
void SetWait(TMRNSetteiForm& form, bool ticked, int minutes)
{
    form.CheckBoxIdleStart->setChecked(ticked);
    form.SpinEditWaitMinutes->setValue(minutes);
}

} // namespace

class SetteiFormIdleStartTest : public QObject {
    Q_OBJECT

private slots:
    void RowSitsBelowEveryOtherControl();
    void TickAndOkStartsItUntickAndOkEndsIt();
    void CancelChangesNothing();
    void AHandRunIdleProgramIsLeftAloneWhileTheRowStaysOff();
    void ThePartsKeysStayByteForByte();
    void NoticeWhenTheDesktopBlanksFirst_data();
    void NoticeWhenTheDesktopBlanksFirst();
    void XscreensaverButtonWhenItIsInstalled();
};

void SetteiFormIdleStartTest::RowSitsBelowEveryOtherControl()
{
    Dialog d;
    TMRNSetteiForm& form = d.Open();
    // The row lies below y=404, inside the form's 481×468.
    QCOMPARE(form.size(), QSize(481, 468)); // 404 with the lock notice's line, and the row
    for (QWidget* row : {static_cast<QWidget*>(form.CheckBoxIdleStart), static_cast<QWidget*>(form.SpinEditWaitMinutes),
             static_cast<QWidget*>(form.LblWaitMinutes)}) {
        QVERIFY(row->geometry().top() >= 404);
        QVERIFY(form.rect().contains(row->geometry()));
    }
    QCOMPARE(form.CheckBoxIdleStart->text(), QString("コンピューターを使っていないときに起動する"));
    QCOMPARE(form.LblWaitMinutes->text(), QString("待ち時間"));
    QVERIFY(!form.CheckBoxIdleStart->isChecked());
    // The wait defaults to 10 minutes within 1 to 120, and stays disabled until the box is ticked.
    QCOMPARE(form.SpinEditWaitMinutes->value(), 10);
    QCOMPARE(form.SpinEditWaitMinutes->minimum(), 1);
    QCOMPARE(form.SpinEditWaitMinutes->maximum(), 120);
    QVERIFY(!form.SpinEditWaitMinutes->isEnabled());
    d.Click(form.CheckBoxIdleStart);
    QVERIFY(form.SpinEditWaitMinutes->isEnabled());
}

void SetteiFormIdleStartTest::TickAndOkStartsItUntickAndOkEndsIt()
{
    Dialog d;
    PlaceIdleProgram(d);
    // Constructed after d, so the program is ended before the scratch folder goes.
    EndsIdleProgram ends;
    TMRNSetteiForm& form = d.Open();
    d.Click(form.CheckBoxIdleStart);
    form.SpinEditWaitMinutes->setValue(3);
    d.Click(form.BtnOK);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY2(d.services.messages.isEmpty(), qPrintable(d.services.messages.join("\n")));
    // The entry's text matches exactly what AutostartEntryText makes for the program placed beside
    // the dialog.
    QCOMPARE(d.ReadEntry(), *AutostartEntryText(d.program / IdleProgramName));
    QVERIFY(WaitUntilRunning(true));
    const IdleStartSettings stored = ReadIdleStartSettings(d.user);
    QVERIFY(stored.Enabled);
    QCOMPARE(stored.WaitMinutes, 3);

    // Opened again, the row shows what is stored; OK while it runs starts no second one.
    const pid_t first = *RunningIdleProgram();
    TMRNSetteiForm& again = d.Open();
    QVERIFY(again.CheckBoxIdleStart->isChecked());
    QCOMPARE(again.SpinEditWaitMinutes->value(), 3);
    again.SpinEditWaitMinutes->setValue(4);
    d.Click(again.BtnOK);
    QCOMPARE(RunningIdleProgram(), std::optional<pid_t>(first));
    QCOMPARE(ReadIdleStartSettings(d.user).WaitMinutes, 4);

    // Unticking and pressing OK removes the entry, ends the program and stores the row as off.
    TMRNSetteiForm& off = d.Open();
    d.Click(off.CheckBoxIdleStart);
    d.Click(off.BtnOK);
    QCOMPARE(off.result(), int(QDialog::Accepted));
    QVERIFY(!fs::exists(d.entry));
    QVERIFY(WaitUntilRunning(false));
    QVERIFY(!ReadIdleStartSettings(d.user).Enabled);
}

void SetteiFormIdleStartTest::CancelChangesNothing()
{
    // The ticked run starts from a stored row that is on with a 7-minute wait, and the unticked
    // run from the defaults.
    const std::string ini = DefaultIni + "[IdleStart]\nEnabled=1\nWaitMinutes=7\n";
    for (const bool ticked : {false, true}) {
        Dialog d;
        PlaceIdleProgram(d);
        EndsIdleProgram ends;
        d.WriteUserFile("Settei.ini", ticked ? ini : DefaultIni);
        fs::create_directories(d.entry.parent_path());
        // A recognizable entry, to show that Cancel neither rewrites nor removes it.
        d.scratch.Write(fs::relative(d.entry, d.scratch.Path()).string(), "as it was");
        TMRNSetteiForm& form = d.Open();
        QCOMPARE(form.CheckBoxIdleStart->isChecked(), ticked);
        // Flips the tick and sets 42 minutes, which Cancel must then discard.
        SetWait(form, !ticked, 42);
        d.Click(form.BtnCancel);
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QCOMPARE(d.ReadUserFile("Settei.ini"), ticked ? ini : DefaultIni);
        QCOMPARE(d.ReadEntry(), std::string("as it was"));
        QVERIFY(!RunningIdleProgram());
    }
}

void SetteiFormIdleStartTest::AHandRunIdleProgramIsLeftAloneWhileTheRowStaysOff()
{
    Dialog d;
    PlaceIdleProgram(d);
    EndsIdleProgram ends;
    std::string error;
    // A program started by hand. Two OKs with the row off neither end it nor write an entry.
    QVERIFY2(StartIdleProgram(d.program, &error), error.c_str());
    QVERIFY(WaitUntilRunning(true));
    const pid_t running = *RunningIdleProgram();
    for (int i = 0; i < 2; ++i) {
        TMRNSetteiForm& form = d.Open();
        QVERIFY(!form.CheckBoxIdleStart->isChecked());
        d.Click(form.BtnOK);
        QCOMPARE(form.result(), int(QDialog::Accepted));
    }
    QCOMPARE(RunningIdleProgram(), std::optional<pid_t>(running));
    QVERIFY(!fs::exists(d.entry));
}

// The Part's sections keep their bytes, whatever the row stores beside them.
void SetteiFormIdleStartTest::ThePartsKeysStayByteForByte()
{
    Dialog d;
    PlaceIdleProgram(d);
    EndsIdleProgram ends;
    // Non-default values in every section of the Part, so any rewrite of these sections would
    // show.
    const std::string part = "[Speed]\nValue=5\n[KaitoMode]\nValue=0\n[TuikaYusen]\nValue=1\n"
                             "[Font]\nName=IPAMincho\n[BGM]\nMode=0\nMusicName=\nMusicFolda=\n[PassWord]\nUse=0\n";
    d.WriteUserFile("Settei.ini", part);
    TMRNSetteiForm& form = d.Open();
    d.Click(form.BtnOK);
    // With the row untouched, OK writes the file back unchanged.
    QCOMPARE(d.ReadUserFile("Settei.ini"), part);
    QVERIFY2(!fs::exists(d.entry), "an untouched row writes no entry");

    TMRNSetteiForm& ticked = d.Open();
    SetWait(ticked, true, 15);
    d.Click(ticked.BtnOK);
    const std::string written = d.ReadUserFile("Settei.ini");
    // The row's own keys follow the Part's bytes, which stay at the start of the file.
    QVERIFY2(written.starts_with(part), written.c_str());
    QCOMPARE(ReadIdleStartSettings(d.user).WaitMinutes, 15);

    TMRNSetteiForm& unticked = d.Open();
    SetWait(unticked, false, 15);
    d.Click(unticked.BtnOK);
    QVERIFY(d.ReadUserFile("Settei.ini").starts_with(part));
}

void SetteiFormIdleStartTest::NoticeWhenTheDesktopBlanksFirst_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("profiles"); // KDE's powermanagementprofilesrc; empty: none
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("notice"); // empty: none shown

    // KDE's idleTime here is read as seconds: 300 is shown as 5 minutes, and 90 as 90 seconds.
    const QString fiveMinutes = "[AC][DPMSControl]\nidleTime=300\n";
    const QString ninetySeconds = "[AC][DPMSControl]\nidleTime=90\n";
    // The notice shows when the wait is at least the blank time: 4 min < 5 min gives none, 5 min
    // gives it, 2 min (120 s) ≥ 90 s gives it, and 1 min (60 s) < 90 s gives none.
    QTest::newRow("shorter") << "KDE" << fiveMinutes << 4 << "";
    QTest::newRow("the same") << "KDE" << fiveMinutes << 5 << "画面は5分で暗くなります（待ち時間をそれより短く）";
    QTest::newRow("longer") << "KDE" << fiveMinutes << 120 << "画面は5分で暗くなります（待ち時間をそれより短く）";
    QTest::newRow("in seconds") << "KDE" << ninetySeconds << 2 << "画面は90秒で暗くなります（待ち時間をそれより短く）";
    QTest::newRow("shorter than seconds") << "KDE" << ninetySeconds << 1 << "";
    QTest::newRow("nothing to read") << "KDE" << "" << 120 << "";
    QTest::newRow("another desktop") << "sway" << fiveMinutes << 120 << "";
}

void SetteiFormIdleStartTest::NoticeWhenTheDesktopBlanksFirst()
{
    QFETCH(QString, desktop);
    QFETCH(QString, profiles);
    QFETCH(int, minutes);
    QFETCH(QString, notice);
    Dialog d;
    // Written into the config folder the fixture set as XDG_CONFIG_HOME.
    if (!profiles.isEmpty())
        d.scratch.Write("config/powermanagementprofilesrc", profiles.toStdString());
    qputenv("XDG_CURRENT_DESKTOP", desktop.toUtf8());
    TMRNSetteiForm& form = d.Open();
    SetWait(form, true, minutes);
    // The notice is visible exactly when a text is expected.
    QCOMPARE(Shown(form.LblBlankNotice), !notice.isEmpty());
    if (!notice.isEmpty()) {
        QCOMPARE(form.LblBlankNotice->text(), notice);
        QVERIFY(form.rect().contains(form.LblBlankNotice->geometry()));
        d.Click(form.CheckBoxIdleStart);
        QVERIFY2(!Shown(form.LblBlankNotice), "unticked, the wait does not matter");
    }
    // Unset so the next row and test start without a desktop.
    qunsetenv("XDG_CURRENT_DESKTOP");
}

void SetteiFormIdleStartTest::XscreensaverButtonWhenItIsInstalled()
{
    const QByteArray path = qgetenv("PATH");
    Dialog d;
    PlaceIdleProgram(d);
    EndsIdleProgram ends;
    fs::create_directories(d.scratch / "bin");
    // PATH holds only the empty scratch bin, so no xscreensaver can be found and the button stays
    // hidden.
    qputenv("PATH", (d.scratch / "bin").c_str());
    QVERIFY(!Shown(d.Open().BtnXscreensaver));

    // An executable file named xscreensaver on PATH is enough for the button to show.
    d.scratch.Write("bin/xscreensaver", "#!/bin/sh\n");
    fs::permissions(d.scratch / "bin/xscreensaver", fs::perms::owner_all);
    TMRNSetteiForm& form = d.Open();
    // PATH is put back before the check, and the button is still expected shown, so its visibility
    // was settled at Open.
    qputenv("PATH", path);
    QVERIFY(Shown(form.BtnXscreensaver));
    QVERIFY(form.rect().contains(form.BtnXscreensaver->geometry()));

    const QByteArray home = qgetenv("HOME");
    // HOME is pointed at the scratch folder, so the .xscreensaver file is written there.
    qputenv("HOME", d.scratch.Path().c_str());
    d.Click(form.BtnXscreensaver);
    qputenv("HOME", home);
    QCOMPARE(d.services.messages.size(), 1);
    QVERIFY2(d.services.messages.first().contains("Mironea"), qPrintable(d.services.messages.first()));
    const std::string config = d.scratch.Read(".xscreensaver");
    // The config must hold a program line naming "Mironea" and running Mironea.scr from the
    // build's dist folder with --root.
    QVERIFY2(config.find("\"Mironea\" " + (fs::path(MIRONEA_DIST_DIR) / "Mironea.scr").string() + " --root")
            != std::string::npos,
        config.c_str());
}

QTEST_MAIN(SetteiFormIdleStartTest)
#include "SetteiFormIdleStartTest.moc"
