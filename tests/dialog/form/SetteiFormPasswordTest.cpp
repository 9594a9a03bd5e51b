// The exit password controls: what may be typed, registration at once, and a failed registration.
#include "DialogFixture.h"

#include "tests/support/FileSizeLimit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace mironea::settings;
using namespace mironea::settings::test;

class SetteiFormPasswordTest : public QObject {
    Q_OBJECT

private slots:
    void PasswordStates_data();
    void PasswordStates();
    void RegistrationIsWrittenAtOnceAndSurvivesCancel();
    void FailedRegistrationKeepsTheTypedPassword();
    void HintWhileNothingIsRegistered_data();
    void HintWhileNothingIsRegistered();
    void OkWithANewPasswordTyped_data();
    void OkWithANewPasswordTyped();
    void LockNoticeWhereTheDesktopCannotBeLocked_data();
    void LockNoticeWhereTheDesktopCannotBeLocked();
};

// Each row opens the form on an ini, runs the steps, then checks the password row. The "four" ini
// stores a four-character password. A star, a space, full-width letters or half-width katakana
// keep Register disabled. OK stays disabled while the box is ticked and nothing is stored or
// registered. A stored or just registered password shows one star per character.
void SetteiFormPasswordTest::PasswordStates_data()
{
    QTest::addColumn<QString>("ini");
    // In type:, "_" stands for a space, since the steps are split on spaces; set: puts the text in
    // directly, without key events.
    QTest::addColumn<QString>("steps"); // tick, untick, clear, bs, register, type:TEXT, set:TEXT
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("registerEnabled");
    QTest::addColumn<bool>("okEnabled");

    // An empty ini means no Settei.ini is written at all.
    const QString none = "";
    const QString four = "[PassWord]\nChrCount=4\nSalt=00\nHash=00\n";
    QTest::newRow("three letters and a star") << none << "tick type:abc*" << true << "abc*" << false << false;
    QTest::newRow("the star deleted") << none << "tick type:abc* bs" << true << "abc" << true << false;
    QTest::newRow("a space") << none << "tick type:a_b" << true << "a b" << false << false;
    QTest::newRow("full width") << none << "tick set:ａｂ" << true << "ａｂ" << false << false;
    QTest::newRow("half-width katakana") << none << "tick set:ｱｲ" << true << "ｱｲ" << false << false;
    QTest::newRow("registered: OK comes back") << none << "tick type:Ab3! register" << true << "****" << false << true;
    QTest::newRow("untick enables OK") << none << "tick untick" << false << "" << false << true;
    QTest::newRow("stored 4 and Use") << four + "Use=1\n"
                                      << "" << true << "****" << false << true;
    // With Use=1 and no stored count, the box opens ticked, the field is empty and OK is disabled.
    QTest::newRow("Use without a password") << "[PassWord]\nUse=1\n"
                                            << "" << true << "" << false << false;
    QTest::newRow("stored 4, ticked later") << four << "tick" << true << "****" << false << true;
    QTest::newRow("typing over a registered one") << four << "tick clear type:xy" << true << "xy" << true << true;
    // Unticking throws away what was typed; ticking again shows the stored stars, or an empty
    // field when nothing is stored.
    QTest::newRow("typed, unticked, ticked: the registered row")
        << four << "tick clear type:xy untick tick" << true << "****" << false << true;
    QTest::newRow("typed, unticked, ticked, none registered")
        << none << "tick type:xy untick tick" << true << "" << false << false;
}

void SetteiFormPasswordTest::PasswordStates()
{
    QFETCH(QString, ini);
    QFETCH(QString, steps);
    QFETCH(bool, ticked);
    QFETCH(QString, text);
    QFETCH(bool, registerEnabled);
    QFETCH(bool, okEnabled);
    Dialog d;
    if (!ini.isEmpty())
        d.WriteUserFile("Settei.ini", ini.toStdString());
    TMRNSetteiForm& form = d.Open();
    // Steps run in order; a word that matches no branch is ignored.
    for (const QString& step : steps.split(' ', Qt::SkipEmptyParts)) {
        if (step == "tick" || step == "untick")
            d.Click(form.CheckBoxPassWord);
        else if (step == "clear")
            form.EditPassWord->clear();
        else if (step == "bs")
            QTest::keyClick(form.EditPassWord, Qt::Key_Backspace);
        else if (step == "register")
            d.Click(form.BtnPassWord);
        else if (step.startsWith("type:"))
            QTest::keyClicks(form.EditPassWord, step.mid(5).replace('_', ' '));
        else if (step.startsWith("set:"))
            form.EditPassWord->setText(step.mid(4));
    }
    // The field, its label and Register are shown exactly when the box is ticked, and the text is
    // compared only then.
    QCOMPARE(form.CheckBoxPassWord->isChecked(), ticked);
    QCOMPARE(Shown(form.EditPassWord), ticked);
    QCOMPARE(Shown(form.LblPassWord), ticked);
    QCOMPARE(Shown(form.BtnPassWord), ticked);
    if (ticked)
        QCOMPARE(form.EditPassWord->text(), text);
    QCOMPARE(form.BtnPassWord->isEnabled(), registerEnabled);
    QCOMPARE(form.BtnOK->isEnabled(), okEnabled);
    // text() returns the real content whatever the echo mode, so the "****" rows mean the field
    // literally holds stars after registering or loading.
    QCOMPARE(form.EditPassWord->echoMode(), QLineEdit::Password);
    QCOMPARE(form.EditPassWord->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter), int('*'));
}

// Register writes Settei.ini at once: the count becomes 6, a Hash= key appears and the older 0=
// and 1= keys go. Cancel afterwards leaves the file as registered, Use=0 included, since Cancel
// does not save the tick.
void SetteiFormPasswordTest::RegistrationIsWrittenAtOnceAndSurvivesCancel()
{
    Dialog d;
    d.WriteUserFile("Settei.ini", "[PassWord]\nUse=0\nChrCount=2\n0=597\n1=598\n");
    TMRNSetteiForm& form = d.Open();
    d.Click(form.CheckBoxPassWord);
    form.EditPassWord->clear();
    QTest::keyClicks(form.EditPassWord, "Snail9");
    d.Click(form.BtnPassWord);
    const std::string registered = d.ReadUserFile("Settei.ini");
    QVERIFY2(registered.find("ChrCount=6\n") != std::string::npos, registered.c_str());
    QVERIFY(registered.find("Hash=") != std::string::npos);
    QVERIFY(registered.find("0=597") == std::string::npos); // the earlier form is gone
    QCOMPARE(form.EditPassWord->text(), QString("******"));
    QVERIFY(!form.BtnPassWord->isEnabled());
    d.Click(form.BtnCancel);
    QCOMPARE(d.ReadUserFile("Settei.ini"), registered);
    QVERIFY(registered.find("Use=0\n") != std::string::npos);
}

void SetteiFormPasswordTest::FailedRegistrationKeepsTheTypedPassword()
{
    Dialog d;
    d.WriteUserFile("Settei.ini", "[Speed]\nValue=3\n");
    TMRNSetteiForm& form = d.Open();
    d.Click(form.CheckBoxPassWord);
    QTest::keyClicks(form.EditPassWord, "abc");
    {
        // With FileSizeLimit(4) in force the write fails; the block ends the limit before the file
        // is read back.
        mironea::test::FileSizeLimit limit(4);
        d.Click(form.BtnPassWord);
    }
    // The failure gives one message and keeps the typed text. Register stays enabled, OK stays
    // disabled, and the file is left byte for byte as it was.
    QCOMPARE(d.services.messages.size(), 1);
    QCOMPARE(form.EditPassWord->text(), QString("abc"));
    QVERIFY(form.BtnPassWord->isEnabled());
    QVERIFY(!form.BtnOK->isEnabled());
    QCOMPARE(d.ReadUserFile("Settei.ini"), std::string("[Speed]\nValue=3\n"));
}

void SetteiFormPasswordTest::HintWhileNothingIsRegistered_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<bool>("registerFirst");
    QTest::addColumn<bool>("untick");
    QTest::addColumn<bool>("hint");
    QTest::newRow("ticked, none registered") << "" << false << false << true;
    QTest::newRow("registered") << "" << true << false << false;
    QTest::newRow("unticked") << "" << false << true << false;
    // A stored password already counts as registered, so no hint is shown.
    QTest::newRow("stored 4") << "[PassWord]\nChrCount=4\nSalt=00\nHash=00\n" << false << false << false;
}

void SetteiFormPasswordTest::HintWhileNothingIsRegistered()
{
    QFETCH(QString, ini);
    QFETCH(bool, registerFirst);
    QFETCH(bool, untick);
    QFETCH(bool, hint);
    Dialog d;
    if (!ini.isEmpty())
        d.WriteUserFile("Settei.ini", ini.toStdString());
    TMRNSetteiForm& form = d.Open();
    // The hint is hidden on opening in every row and is judged only after the tick.
    QVERIFY(!Shown(form.LblPassWordHint));
    d.Click(form.CheckBoxPassWord);
    if (registerFirst) {
        QTest::keyClicks(form.EditPassWord, "Ab3!");
        d.Click(form.BtnPassWord);
    }
    if (untick)
        d.Click(form.CheckBoxPassWord);
    QCOMPARE(Shown(form.LblPassWordHint), hint);
    QCOMPARE(form.LblPassWordHint->text(), QString("パスワードを入力して「登録」を押してください。"));
}

// answer is what the question box returns. Yes registers the typed password (count 6), No keeps
// the stored one, and Cancel keeps the dialog open. An invalid text is not asked about but told in
// one message, and the dialog still closes. An empty typed value leaves the star row as loaded.
void SetteiFormPasswordTest::OkWithANewPasswordTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer"); // Answer
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("chrCount"); // as stored afterwards
    QTest::newRow("register it") << "Snail9" << int(Answer::Yes) << true << true << "ChrCount=6\n";
    QTest::newRow("keep the old one") << "Snail9" << int(Answer::No) << true << true << "ChrCount=4\n";
    QTest::newRow("go back") << "Snail9" << int(Answer::Cancel) << true << false << "ChrCount=4\n";
    QTest::newRow("not a password: said") << "ab c" << int(Answer::Yes) << false << true << "ChrCount=4\n";
    QTest::newRow("the registered row") << "" << int(Answer::Yes) << false << true << "ChrCount=4\n";
}

void SetteiFormPasswordTest::OkWithANewPasswordTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QFETCH(QString, chrCount);
    Dialog d;
    // The form opens ticked with a four-character password stored, so the field is cleared before
    // typing over its stars.
    d.WriteUserFile("Settei.ini", "[PassWord]\nUse=1\nChrCount=4\nSalt=00\nHash=00\n");
    d.services.answer = Answer(answer);
    TMRNSetteiForm& form = d.Open();
    if (!typed.isEmpty()) {
        form.EditPassWord->clear();
        QTest::keyClicks(form.EditPassWord, typed);
    }
    d.Click(form.BtnOK);
    QCOMPARE(d.services.questions.size(), asked ? 1 : 0);
    // A message is expected only for typed text that led to no question.
    QCOMPARE(d.services.messages.size(), !asked && !typed.isEmpty() ? 1 : 0);
    QCOMPARE(form.result() == QDialog::Accepted, closed);
    const std::string ini = d.ReadUserFile("Settei.ini");
    QVERIFY2(ini.find(chrCount.toStdString()) != std::string::npos, ini.c_str());
}

void SetteiFormPasswordTest::LockNoticeWhereTheDesktopCannotBeLocked_data()
{
    QTest::addColumn<bool>("canBeLocked");
    QTest::addColumn<QString>("ini");
    QTest::addColumn<bool>("noticeShown");

    const QString passwordInUse = "[PassWord]\nChrCount=4\nSalt=00\nHash=00\nUse=1\n";
    QTest::newRow("cannot be locked, no password yet") << false << "" << true;
    QTest::newRow("cannot be locked, password in use") << false << passwordInUse << true;
    QTest::newRow("can be locked") << true << passwordInUse << false;
}

// The line is there before the box is ticked and lies whole inside the dialog; with the password
// row open (and its hint, where nothing is registered) no two shown controls overlap.
void SetteiFormPasswordTest::LockNoticeWhereTheDesktopCannotBeLocked()
{
    QFETCH(bool, canBeLocked);
    QFETCH(QString, ini);
    QFETCH(bool, noticeShown);
    Dialog d;
    // Set before Open, since the notice is checked right after opening.
    d.services.desktopCanBeLocked = canBeLocked;
    if (!ini.isEmpty())
        d.WriteUserFile("Settei.ini", ini.toStdString());
    TMRNSetteiForm& form = d.Open();
    QCOMPARE(Shown(form.LblLockNotice), noticeShown);
    QVERIFY(form.LblLockNotice->text().contains("ロックされず"));
    // The notice must lie whole inside the dialog, even in the row where it is hidden.
    QVERIFY(form.rect().contains(form.LblLockNotice->geometry()));
    // The in-use row opens already ticked, and clicking it again would untick it and close the
    // password row.
    if (!form.CheckBoxPassWord->isChecked())
        d.Click(form.CheckBoxPassWord);
    QList<QWidget*> shown;
    // Only direct children are compared: radio items sit inside their group boxes, and the boxes
    // stand for them.
    for (QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (Shown(control))
            shown << control;
    }
    const auto where = [](const QWidget* w) { return QString("%1 at %2,%3").arg(w->metaObject()->className()).arg(w->x()).arg(w->y()); };
    // Each pair is checked once, and a failure names both controls by class and position.
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            QVERIFY2(!shown[i]->geometry().intersects(shown[j]->geometry()), qPrintable(where(shown[i]) + " and " + where(shown[j])));
    }
}

QTEST_MAIN(SetteiFormPasswordTest)
#include "SetteiFormPasswordTest.moc"
